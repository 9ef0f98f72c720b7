#include "backend/InstallBackend.h"

#include "backend/session/AuthenticationService.h"
#include "base/container/Scope.h"

namespace vg {

void InstallBackend(Scope& scope) { scope.Add<AuthenticationService>().As<IAuthenticationService>(); }

} // namespace vg
