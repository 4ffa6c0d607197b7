#include "level/ClickActions.h"

#include "platform/scene/Engine.h"

namespace bs {

void ClickActions::Run() {
  // A copy: a call may change this list (or remove the object) while it runs.
  std::vector<OperationBinding> pending = calls;
  for (const OperationBinding& call : pending) call.invoke(engine().types(), engine().log());
}

}  // namespace bs
