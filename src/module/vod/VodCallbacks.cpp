#include "VodCallbacks.h"

#include "NetVODEngine.h"

void CVodCallbacks::Deliver(std::int32_t index, std::uint32_t type, std::uint8_t* buffer,
                            std::uint32_t length) const {
    const auto callback = Data();
    if (!callback.function) return;
    const CCallbackScope scope = CNetVODEngine::CallbackScope(index);
    if (scope.Entered()) callback.function(index, type, buffer, length, callback.user);
}
