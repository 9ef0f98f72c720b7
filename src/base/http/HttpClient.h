#pragma once

#include "base/http/IHttpClient.h"

namespace vg {

class Scheduler;

/// HTTP and HTTPS with certificate checks. Transfers are polled once a frame, so no thread outlives its request.
class HttpClient final : public IHttpClient {
public:
    struct Deps {
        Scheduler& scheduler;
    };
    explicit HttpClient(Deps deps) : _deps(deps) {}

    Task<HttpResponse> SendAsync(HttpRequest request) override;

private:
    Deps _deps;
};

} // namespace vg
