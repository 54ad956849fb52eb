// What the client does itself once the web server has credited a purchase.
#pragma once

/// Tells the player that the money paid for has arrived.
void thankForTopUp();
