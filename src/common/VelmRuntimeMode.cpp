/*
 * Stores the run-mode flags and logs each call of a setter, even when the value stays the same.
 */
#include "common/VelmRuntimeMode.h"

#include "platform/Log.h"

namespace velmora {

void VelmRuntimeMode::SetStandalone(bool on) {
    standalone = on;
    Log::Info("[VelmAppMode] IsStandalone=" + ToText(on));
}

void VelmRuntimeMode::SetAdmin(bool on) {
    admin = on;
    Log::Info("[VelmAppMode] IsAdmin=" + ToText(on));
}

void VelmRuntimeMode::SetDebug(bool on) {
    debug = on;
    Log::Info("[VelmAppMode] ShowDebug=" + ToText(on));
}

}  // namespace velmora
