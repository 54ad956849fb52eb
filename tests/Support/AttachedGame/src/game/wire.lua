-- The payloads that the game and its server exchange, in the protocol-buffer wire format.
local wire = { TURN = 1, PRIZE = 2, MARK = "\0flip\0" }

local function field(number, kind) return number * 8 + kind end

-- The card that the player turns: field 1.
function wire.turn(card)
  local out = pb.new_iostring()
  pb.varint_encoder(out, field(1, 0))
  pb.varint_encoder(out, card)
  return tostring(out)
end

-- The server's answer: the mark (field 1, bytes), the beans won (2), the new beans (3) and coins (4), and the card
-- turned (5): its suit times 13 and its face, 0 to 51.
function wire.prize(bytes)
  local prize = { mark = nil, won = 0, beans = 0, coins = 0, card = nil }
  local at = 1
  while at <= #bytes do
    local tag
    tag, at = pb.read_tag(bytes, at)
    local number = math.floor(tag / 8)
    if tag % 8 == 2 then
      local length
      length, at = pb.varint_decoder(bytes, at)
      if number == 1 then prize.mark = string.sub(bytes, at, at + length - 1) end
      at = at + length
    else
      local value
      value, at = pb.varint_decoder(bytes, at)
      if number == 2 then prize.won = value end
      if number == 3 then prize.beans = value end
      if number == 4 then prize.coins = value end
      if number == 5 and value < 52 then prize.card = value end
    end
  end
  prize.whole = prize.mark == wire.MARK
  return prize
end

return wire
