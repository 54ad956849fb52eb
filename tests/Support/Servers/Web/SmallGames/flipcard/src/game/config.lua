-- Who the game is to its server.
return { id = 303, name = "flipcard" }
