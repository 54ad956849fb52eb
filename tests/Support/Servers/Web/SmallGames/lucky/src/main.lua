-- The stand-in's first script game, version 1.
local board = require("board")
board.draw("lucky 1")
