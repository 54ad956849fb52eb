-- The game's screen: a title, the result line and two buttons.
local board = {}

local SUITS = { "方块", "梅花", "红桃", "黑桃" }
local FACES = { "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A" }

-- A card of the answer by its name: its suit times 13 and its face.
local function cardName(card)
  return SUITS[math.floor(card / 13) + 1] .. " " .. FACES[card % 13 + 1]
end

board.TITLE = "翻牌小游戏"

function board.build(container, actions)
  local width, height = engine.screenSize()
  local root = engine.Node()
  container:add(root)

  local background = engine.Sprite("bg/bg_room_bottom.jpg")
  local pictureWidth, pictureHeight = background:getSize()
  if pictureWidth > 0 and pictureHeight > 0 then
    background:setScale(math.max(width / pictureWidth, height / pictureHeight))
  end
  background:setPosition(width / 2, height / 2)
  root:add(background)

  local title = engine.Label(board.TITLE, 56, 255, 226, 120)
  title:setPosition(width / 2, height * 0.78)
  root:add(title)

  local turned = engine.Label("", 40, 255, 226, 120)
  turned:setPosition(width / 2, height * 0.66)
  root:add(turned)

  local result = engine.Label("翻开一张牌，看看今天的手气", 34)
  result:setPosition(width / 2, height * 0.58)
  root:add(result)

  local balances = engine.Label("", 28, 220, 220, 220)
  balances:setPosition(width / 2, height * 0.48)
  root:add(balances)

  -- On a narrow screen the buttons come closer, so that leaving stays within reach.
  local apart = math.min(160, width / 4)
  local turn = engine.Button("button/btn_green_deep.png", "翻一张", actions.turn)
  turn:setPosition(width / 2 - apart, height * 0.28)
  root:add(turn)

  local leave = engine.Button("button/btn_yellow_deep.png", "离开", actions.leave)
  leave:setPosition(width / 2 + apart, height * 0.28)
  root:add(leave)

  local view = {}
  -- An answer cut short names no prize: its figures cannot be trusted. Nor does one that names no card turned.
  function view.showPrize(prize)
    if not prize.whole or not prize.card then
      turned:setText("")
      result:setText("没有收到完整的结果，请再翻一张")
      return
    end
    turned:setText("翻到 " .. cardName(prize.card))
    result:setText(string.format("赢得 %d 豆", prize.won))
    view.showBalances(prize.beans, prize.coins)
  end
  function view.showBalances(beans, coins)
    balances:setText(string.format("游戏豆 %d  星柚币 %d", beans, coins))
  end
  return view
end

return board
