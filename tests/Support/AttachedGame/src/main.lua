-- 翻牌: a small game of the hall. It draws its board, turns a card for a prize that its server decides, and
-- leaves with the balances that the server gave.
local config = require("game.config")
local wire = require("game.wire")
local board = require("game.board")

local balances = nil

local view = board.build(getAttachedGameContainer(), {
  turn = function()
    sendTcpMessage(wire.TURN, wire.turn(1), config.id)
  end,
  leave = function()
    if balances then
      leaveAttachedGame(balances.beans, balances.coins, true)
    else
      leaveAttachedGame(0, 0, false)
    end
  end,
})

function ReceiveTcpMsg(id, bytes)
  if id ~= wire.PRIZE then return end
  local prize = wire.prize(bytes)
  if prize.whole then balances = prize end
  view.showPrize(prize)
end

function ReceiveMoneyChange(beans, coins)
  view.showBalances(beans, coins)
end

function ReceiveDestroyGame()
  leaveAttachedGame(0, 0, false)
end

function ReceiveOnEnterBackGround() end
function ReceiveOnEnterForeGround() end
