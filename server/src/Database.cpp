/*
 * Runs one statement in a transaction of its own and passes its rows out through a local that each
 * run overwrites.
 */
#include "Database.h"

namespace huefall::server {

SqlResult Database::Query(std::string_view sql, const SqlParams& params) {
    SqlResult result;
    Transact([&](SqlConnection& c) { result = c.Run(sql, params); });
    return result;
}

SqlResult Database::ReadQuery(std::string_view sql, const SqlParams& params) {
    SqlResult result;
    Read([&](SqlConnection& c) { result = c.Run(sql, params); });
    return result;
}

}  // namespace huefall::server
