-- The stand-in's first script game, version 2.
local board = require("board")
board.draw("lucky 2")
