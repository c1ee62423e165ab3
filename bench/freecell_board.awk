# Turns "tablerun-tool deal 1 N" (a FreeCell table) into fc-solve's board:
# one line per column, bottom card first, "KS QH 3D"; free cells and
# foundations when they hold cards.
function card(code,   rank, suit) {
  rank = substr("A23456789TJQK", (code - 1) % 13 + 1, 1)
  suit = substr("HDCS", int((code - 1) / 13) % 4 + 1, 1)
  return rank suit
}
function cards(line,   text, at, out) {
  out = ""
  for (at = 1; at + 3 <= length(line); at += 4) {
    text = substr(line, at, 3) + 0
    if (text > 0) out = out (out == "" ? "" : " ") card(text)
  }
  return out
}
$1 ~ /^Fila/ { columns[++count] = cards($2) }
$1 ~ /^Appogg/ && $2 != "" { cells = cells " " cards($2) }
$1 ~ /^Dest/ && $2 != "" {
  top = substr($2, length($2) - 3, 3) + 0
  foundations = foundations " " substr("HDCS", int((top - 1) / 13) % 4 + 1, 1) "-" substr("A23456789TJQK", (top - 1) % 13 + 1, 1)
}
END {
  if (cells != "") print "Freecells:" cells
  if (foundations != "") print "Foundations:" foundations
  for (n = 1; n <= count; ++n) print columns[n]
}
