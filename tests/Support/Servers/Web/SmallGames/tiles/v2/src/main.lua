-- The stand-in's second script game, version 2.
local board = require("board")
board.draw("tiles 2")
