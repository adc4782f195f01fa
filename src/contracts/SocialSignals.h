/*
 * Empty signals that tell only how a Facebook login ended.
 */
#pragma once

namespace pawlora {

struct FacebookLoggedInSignal {};
struct FacebookLoginFailedSignal {};

}  // namespace pawlora
