#pragma once

namespace velmora::backend {

/// The access record of the demo user and of every account that a sign-in page makes: the sample company's
/// products, its inquiry address and colours. Made at build time from demo_access.json.
extern const char* const kDemoAccess;

}  // namespace velmora::backend
