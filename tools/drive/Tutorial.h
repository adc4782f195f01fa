#pragma once

#include "drive/Driver.h"

namespace pawlora::drive {

/// Does what the running tutorial asks next, as a player would who only watches the hand and the line that asks for a
/// tap. False if no tutorial runs, or it ends without asking for more. Throws if it asks for nothing for half a minute.
bool FollowTutorial(Driver& driver);

}  // namespace pawlora::drive
