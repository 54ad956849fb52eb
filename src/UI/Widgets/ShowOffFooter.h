// The band at the foot of a picture that a player shares: the game's icon and slogan, the player and the day.
#pragma once

namespace engine {
class Node;
}

/// Across the foot of `card`, which is as wide as the screen.
void addShowOffFooter(engine::Node* card);
