-- The stand-in's second script game, version 1.
local board = require("board")
board.draw("tiles 1")
