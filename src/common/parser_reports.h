/* Keeping the engine's parser quiet while it reads a state payload, and only
 * the parser. */
#ifndef VESK_PARSER_REPORTS_H
#define VESK_PARSER_REPORTS_H

#include "vesk.h"

/* While one lives, the notices, warnings and deprecations raised in the
 * frame of the method that made it, which are the engine parser's, are not
 * reported; what any other code raises meanwhile is reported as ever. Made
 * and ended in one method call, nested where payloads nest. */
struct vesk_quiet_parser {
    vesk_quiet_parser();
    ~vesk_quiet_parser();
    vesk_quiet_parser(const vesk_quiet_parser &) = delete;
    vesk_quiet_parser &operator=(const vesk_quiet_parser &) = delete;

    zend_execute_data *frame; /* the parsing method's */
    int handler_types;        /* what the user's error handler takes */
    int handlers;             /* user error handlers stacked below it */
    vesk_quiet_parser *outer;
};

/* The error callback that drops those reports: set at startup, in front of
 * the engine's. */
void vesk_parser_reports_startup();
void vesk_parser_reports_shutdown();

#endif
