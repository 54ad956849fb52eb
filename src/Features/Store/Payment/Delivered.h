// What the client does itself once the web server has credited a purchase.
#pragma once

/// Adds beans that the server has credited to the own purse and tells the views.
void creditBeans(int count);

/// Tells the player that the money paid for has arrived.
void thankForTopUp();
