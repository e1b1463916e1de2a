/* Keeping the engine's parser quiet while it reads a state payload, and only
 * the parser. */
#ifndef VESK_PARSER_REPORTS_H
#define VESK_PARSER_REPORTS_H

#include "vesk.h"

/* While one lives, the notices, warnings and deprecations raised in the
 * frame of the method that made it, which are the engine parser's, are not
 * reported; what any other code raises meanwhile is reported as ever. Made
 * and ended in one method call, nested where payloads nest; fibers may end
 * them in another order than they were made. */
struct vesk_quiet_parser {
    vesk_quiet_parser();
    ~vesk_quiet_parser() { end(); }
    vesk_quiet_parser(const vesk_quiet_parser &) = delete;
    vesk_quiet_parser &operator=(const vesk_quiet_parser &) = delete;
    void end();

    zend_execute_data *frame; /* the parsing method's */
    int found_types;          /* the user error handler's types when made, given back at the end */
    int handler_types;        /* what the user's error handler takes */
    int handlers;             /* user error handlers stacked below it */
    vesk_quiet_parser *outer; /* the one made before it that lives on */
    bool ended = false;
};

/* parse(), quietly. A fatal error in user code it runs leaves by a bailout,
 * past the destructor: the quiet ends before the bailout goes on. */
template <typename Parse>
bool vesk_parse_quietly(Parse &&parse)
{
    vesk_quiet_parser quiet;
    bool ok = false;
    bool bailed = false;
    zend_try {
        ok = parse();
    } zend_catch {
        bailed = true;
    } zend_end_try();
    if (bailed) {
        quiet.end();
        zend_bailout();
    }
    return ok;
}

/* The error callback that drops those reports: set at startup, in front of
 * the engine's. */
void vesk_parser_reports_startup();
void vesk_parser_reports_shutdown();
/* Forgets the parses of the request: one in a fiber that a fatal error left
 * suspended never ends. */
void vesk_parser_reports_request_end();

#endif
