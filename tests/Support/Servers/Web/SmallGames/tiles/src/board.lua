local board = {}
function board.draw(text)
  local label = engine.Label(text, 40)
  getAttachedGameContainer():add(label)
end
return board
