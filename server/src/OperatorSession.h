#pragma once
#include <string>

#include <httplib.h>

#include "OperatorAuth.h"

namespace huefall::server {

struct ServerCore;

// The cookie side of the operator's login.
struct OperatorSession {
    static constexpr const char* kCookie = "hf_operator";

    // The session of a request; throws ApiError 401 without one, 403 when a changing request
    // lacks the session's CSRF token.
    static OperatorAuth::Session Require(ServerCore& core, const httplib::Request& request);
    static void Login(ServerCore& core, const httplib::Request& request, httplib::Response& response);
    static void Logout(ServerCore& core, const httplib::Request& request, httplib::Response& response);
};

}  // namespace huefall::server
