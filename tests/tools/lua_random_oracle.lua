--[[
The expected table of VESK\LuaRandom, from Lua 5.4's own math.random, in
the format that tests/lib/tables.inc describes and replays, each case after
math.randomseed(SEED). Run by tests/tools/language-tables.sh:

    lua5.4 tests/tools/lua_random_oracle.lua > tests/12-languages/lua_random.table

Every value is Lua's: next() is math.random(0, 2^31 - 1), next64()
math.random(0, math.maxinteger), range(m, n) math.random(m, n), nextFloat()
math.random(), and the shuffles the Fisher-Yates that Lua code writes,

    for i = #t, 2, -1 do local j = math.random(i); t[i], t[j] = t[j], t[i] end

jump(N) is N calls of math.random(0). A refusal is written as Lua's error
message without the position of the calling chunk in front of it.
]]

local MIN, MAX = math.mininteger, math.maxinteger

local SEEDS = {
  0, 1, -1, MIN, MAX, 0x7fffffff, 0x80000000, -0x80000000, 0xffffffff, 0x100000000, 0xff, 42,
  -- random ones
  7385920173648503, -2718281828459045235, 20260102, 31415926535,
}

-- the seeds that get every edge of the span
local EDGE_SEEDS = { [0] = true, [MIN] = true, [42] = true }

local JUMPS = { 0, 1, 1000, 4095, 4096, 4097, 100000 }
local FAR_JUMP = 10000000 -- after JUMPS, for the seed 42

local LETTERS = "6162636465666768696a6b6c6d6e6f707172737475767778797a" -- a ... z
local BYTES = "00017f8081feffc3a9415a"

local function hex(bytes)
  return (bytes:gsub(".", function(c) return string.format("%02x", c:byte()) end))
end

local function unhex(text)
  return (text:gsub("..", function(h) return string.char(tonumber(h, 16)) end))
end

local function float_hex(x)
  return hex(string.pack(">d", x))
end

-- MD5 (RFC 1321) of a string, as hex.
local function md5(message)
  local K, S = {}, { 7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21 }
  for i = 0, 63 do
    K[i] = math.floor(math.abs(math.sin(i + 1)) * 2 ^ 32) & 0xffffffff
  end
  local function rotl(x, n)
    return ((x << n) | (x >> (32 - n))) & 0xffffffff
  end
  local bits = #message * 8
  message = message .. "\128" .. string.rep("\0", (55 - #message) % 64) .. string.pack("<I8", bits)
  local h = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476 }
  for block = 1, #message, 64 do
    local m = { string.unpack("<" .. string.rep("I4", 16), message, block) }
    local a, b, c, d = h[1], h[2], h[3], h[4]
    for i = 0, 63 do
      local f, g
      if i < 16 then
        f, g = (b & c) | (~b & d), i
      elseif i < 32 then
        f, g = (d & b) | (~d & c), (5 * i + 1) % 16
      elseif i < 48 then
        f, g = b ~ c ~ d, (3 * i + 5) % 16
      else
        f, g = c ~ (b | ~d), (7 * i) % 16
      end
      f = (f + a + K[i] + m[g + 1]) & 0xffffffff
      a, d, c = d, c, b
      b = (b + rotl(f, S[(i // 16) * 4 + i % 4 + 1])) & 0xffffffff
    end
    h[1], h[2], h[3], h[4] = (h[1] + a) & 0xffffffff, (h[2] + b) & 0xffffffff,
      (h[3] + c) & 0xffffffff, (h[4] + d) & 0xffffffff
  end
  return hex(string.pack("<I4I4I4I4", h[1], h[2], h[3], h[4]))
end

-- A value as a table value.
local function value(v)
  local kind = math.type(v)
  if kind == "integer" then
    return string.format("%d", v)
  elseif kind == "float" then
    return "f:" .. float_hex(v)
  elseif type(v) == "string" then
    return "s:" .. hex(v)
  elseif v == nil then
    return "null"
  elseif type(v) == "boolean" then
    return tostring(v)
  end
  error("no table value for " .. tostring(v))
end

-- One step: its text and what it gives, n times, joined by spaces.
local function rep(name, n, draw)
  return { n > 1 and (name .. "*" .. n) or name, function()
    local out = {}
    for i = 1, n do
      out[i] = tostring(draw())
    end
    return table.concat(out, " ")
  end }
end

-- .random(ARGS)*n: math.random's value, or its error as "!ValueError: MESSAGE".
local function random(n, ...)
  local args, texts = table.pack(...), {}
  for i = 1, args.n do
    texts[i] = value(args[i])
  end
  return rep(".random(" .. table.concat(texts, ",") .. ")", n, function()
    local ok, result = pcall(function() return math.random(table.unpack(args, 1, args.n)) end)
    if ok then
      return value(result)
    end
    return "!ValueError: " .. result:gsub("^[^:]*:%d+: ", "")
  end)
end

local function next_(n) return rep("next", n, function() return math.random(0, 0x7fffffff) end) end
local function next64(n) return rep("next64", n, function() return math.random(0, MAX) end) end
local function next_float(n) return rep("nextFloat", n, function() return float_hex(math.random()) end) end
local function ranged(low, high, n)
  return rep(string.format("range(%d,%d)", low, high), n, function() return math.random(low, high) end)
end

local function shuffle(t)
  for i = #t, 2, -1 do
    local j = math.random(i)
    t[i], t[j] = t[j], t[i]
  end
  return t
end

local function list(n)
  local t = {}
  for i = 1, n do
    t[i] = i
  end
  return t
end

local function shuffled(n)
  return { "shuffle(" .. n .. ")", function() return table.concat(shuffle(list(n)), ",") end }
end

local function str_shuffled(text)
  return { "strShuffle(" .. text .. ")", function()
    local t = {}
    for c in unhex(text):gmatch(".") do
      t[#t + 1] = c
    end
    return hex(table.concat(shuffle(t)))
  end }
end

local function jumped(n)
  return { "jump(" .. n .. ")", function()
    for _ = 1, n do
      math.random(0)
    end
    return ""
  end }
end

-- Spans of 2^k - 1, 2^k and 2^k + 1 values, one value, and the ends;
-- negative minimums for every third k.
local function edge_ranges()
  local r = { { 5, 5 }, { MIN, MIN }, { MAX, MAX } }
  for k = 1, 64 do
    for d = -1, 1 do
      -- the span n - 1 of n = 2^k + d values, as an unsigned integer
      local span = (k == 64 and 0 or 1 << k) + d - 1
      if not (k == 64 and d == 1) and not (k == 1 and d == -1) then
        local low = math.ult(MAX, span) and MIN or 0
        if k % 3 == 1 and not math.ult(MAX, span) then
          low = -(span // 2 + 1)
        end
        r[#r + 1] = { low, low + span }
      end
    end
  end
  return r
end

local COMMON_RANGES = {
  { 0, 9 }, { 1, 6 }, { -1000, 1000 }, { 0, 0xffffffff }, { 0, 0x100000000 }, { -5, -5 }, { MIN, -1 },
  { 0, 1 << 40 }, { MIN, MAX }, { -0x80000000, 0x7fffffff }, { 0, 0x80000000 }, { 0, 1 << 53 }, { 1, MAX },
  { -1, MAX }, { MIN, MAX - 1 }, { MIN + 1, MAX },
}

local M_VALUES = { 1, 2, 3, 6, 7, 8, 9, 1000, 0x7fffffff, 0x80000000, 0x80000001, 0xffffffff, 0x100000000,
  1 << 62, (1 << 62) + 1, MAX }
local REFUSED = { { -1 }, { MIN }, { 6, 1 }, { MAX, MIN }, { 0, -1 } }
local PAIRS = { { 1, 6 }, { -5, 5 }, { 5, 5 }, { 0, 1 }, { MIN, MAX }, { MIN, -1 }, { 0, MAX }, { MIN, MIN },
  { -0x80000000, 0x7fffffff }, { -(1 << 62), 1 << 62 } }

local lines = { "# VESK\\LuaRandom: math.random of " .. _VERSION }

local function case(seed, ...)
  math.randomseed(seed)
  local steps, results = {}, {}
  for i, step in ipairs({ ... }) do
    steps[i] = step[1]
    results[i] = step[2]()
  end
  lines[#lines + 1] = string.format("%d\t%s\t%s", seed, table.concat(steps, ";"), table.concat(results, ";"))
end

for _, seed in ipairs(SEEDS) do
  local edge = EDGE_SEEDS[seed]
  case(seed, next_(5))
  case(seed, next64(4))
  case(seed, next_float(4))
  case(seed, random(3))
  case(seed, random(3, 0))
  for _, m in ipairs(edge and M_VALUES or { 6, 0x80000000, MAX }) do
    case(seed, random(3, m))
  end
  for _, p in ipairs(edge and PAIRS or { { -5, 5 }, { MIN, MAX } }) do
    case(seed, random(3, p[1], p[2]))
  end
  -- An empty interval draws, then refuses.
  for _, args in ipairs(REFUSED) do
    case(seed, random(1, table.unpack(args)), random(1, 0))
  end
  local ranges = {}
  for _, r in ipairs(COMMON_RANGES) do
    ranges[#ranges + 1] = r
  end
  if edge then
    for _, r in ipairs(edge_ranges()) do
      ranges[#ranges + 1] = r
    end
  end
  for _, r in ipairs(ranges) do
    case(seed, ranged(r[1], r[2], 3))
  end
  case(seed, shuffled(12), shuffled(2), shuffled(1), next_(2))
  case(seed, { "shuffleDigest(1000)", function() return md5(table.concat(shuffle(list(1000)), ",")) end }, next_(2))
  case(seed, str_shuffled(LETTERS), str_shuffled(BYTES), str_shuffled("6162"))
  local jumps = {}
  for _, n in ipairs(JUMPS) do
    jumps[#jumps + 1] = jumped(n)
    jumps[#jumps + 1] = next_(2)
  end
  if seed == 42 then
    jumps[#jumps + 1] = jumped(FAR_JUMP)
    jumps[#jumps + 1] = next_(2)
  end
  case(seed, table.unpack(jumps))
  case(seed, { "digest(700)", function()
    local v = {}
    for i = 1, 700 do
      v[i] = math.random(0, 0x7fffffff)
    end
    return md5(table.concat(v, ","))
  end })
  case(seed, next_(1), ranged(1, 6, 2), next64(1), next_float(1), ranged(0, 0x100000000, 1), random(1, 10),
    random(1, -10, 10), random(1), next_(1))
end

io.write(table.concat(lines, "\n"), "\n")
