/* The engine's parser reports some malformed data with notices and warnings
 * of its own, and PHP 8.4 deprecates formats serialize() no longer writes;
 * inside a payload the exception thrown afterwards, or the restored state,
 * is the one report. Lowering error_reporting while the parser runs would
 * also change what user code that the parse runs sees (an autoloader,
 * unserialize_callback_func, a nested Serializable::unserialize(), a
 * destructor): its level, its own warnings, a change it makes to the level.
 * So the level stays as it is, and a report is told apart by where it is
 * raised: the parser raises its own in the frame of the method that parses,
 * and user code always runs in frames of its own. The error callback drops
 * those; a user error handler, which zend_error() would offer them first, is
 * offered nothing while a payload is parsed (its types are cleared until
 * the last parse going on, in any fiber, ends), and a report raised
 * elsewhere that it takes is raised again with its types back, so that it
 * reaches the handler from the frame it came from. */
#include "common/parser_reports.h"

#include "zend_stack.h"

namespace {

constexpr int PARSER_REPORTS = E_NOTICE | E_WARNING | E_DEPRECATED;
/* Reports that zend_error() never offers a user handler. */
constexpr int NOT_FOR_HANDLERS = E_ERROR | E_PARSE | E_CORE_ERROR | E_CORE_WARNING | E_COMPILE_ERROR | E_COMPILE_WARNING;

/* The parses going on, the last made first. */
thread_local vesk_quiet_parser *innermost = nullptr;
decltype(zend_error_cb) engine_error_cb = nullptr;

bool raised_by_a_parser(int type)
{
    if (!(type & PARSER_REPORTS)) {
        return false;
    }
    for (vesk_quiet_parser *quiet = innermost; quiet; quiet = quiet->outer) {
        if (EG(current_execute_data) == quiet->frame) {
            return true;
        }
    }
    return false;
}

void parser_error_cb(VESK_ERROR_CB_PARAMETERS)
{
    if (!innermost) {
        engine_error_cb(VESK_ERROR_CB_ARGUMENTS);
        return;
    }
    if (raised_by_a_parser(type)) {
        return;
    }
    /* The handler may end the parse, whose fiber it may let go. */
    int types = innermost->handler_types;
    if (Z_TYPE(EG(user_error_handler)) != IS_UNDEF && EG(user_error_handler_error_reporting) == 0 &&
        (types & type) && !(type & NOT_FOR_HANDLERS) && EG(error_handling) == EH_NORMAL) {
        EG(user_error_handler_error_reporting) = types;
        vesk_error_raise_again(VESK_ERROR_CB_ARGUMENTS);
        if (innermost && EG(user_error_handler_error_reporting) == types) {
            EG(user_error_handler_error_reporting) = 0;
        }
        return;
    }
    engine_error_cb(VESK_ERROR_CB_ARGUMENTS);
}

} // namespace

vesk_quiet_parser::vesk_quiet_parser()
    : frame(EG(current_execute_data)), found_types(EG(user_error_handler_error_reporting)),
      handler_types(found_types), handlers(zend_stack_count(&EG(user_error_handlers_error_reporting))),
      outer(innermost)
{
    /* Within an outer parse the handler's types are those it cleared. */
    if (outer && handler_types == 0) {
        handler_types = outer->handler_types;
    }
    EG(user_error_handler_error_reporting) = 0;
    innermost = this;
}

void vesk_quiet_parser::end()
{
    if (ended) {
        return;
    }
    ended = true;
    vesk_quiet_parser *later = nullptr;
    vesk_quiet_parser *quiet = innermost;
    while (quiet && quiet != this) {
        later = quiet;
        quiet = quiet->outer;
    }
    if (!quiet) {
        return; /* the request ended first */
    }
    (later ? later->outer : innermost) = outer;
    if (later && later->found_types == 0) {
        /* A parse made after it, in another fiber, lives on and gives the
         * types back in its place. */
        later->found_types = found_types;
        return;
    }
    if (EG(user_error_handler_error_reporting) == 0) {
        EG(user_error_handler_error_reporting) = found_types;
    } else if (zend_stack_count(&EG(user_error_handlers_error_reporting)) > handlers) {
        /* User code set a handler of its own and kept it: the one below it,
         * which it would restore, takes its types again. */
        int *stacked = static_cast<int *>(zend_stack_base(&EG(user_error_handlers_error_reporting)));
        if (stacked[handlers] == 0) {
            stacked[handlers] = found_types;
        }
    }
}

void vesk_parser_reports_startup()
{
    engine_error_cb = zend_error_cb;
    zend_error_cb = parser_error_cb;
}

void vesk_parser_reports_shutdown()
{
    if (zend_error_cb == parser_error_cb) {
        zend_error_cb = engine_error_cb;
    }
}

void vesk_parser_reports_request_end()
{
    innermost = nullptr;
}
