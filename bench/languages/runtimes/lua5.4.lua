--[[
The lua5.4 plugin's timing (bench/languages/README.md has the interface).

    lua5.4 lua5.4.lua check CASES
    lua5.4 lua5.4.lua run CASES MS ROUNDS

Each case runs in a function of its own: the runtime-setup, then
CASE_UNROLL copies of the expression, as a statement, in a timed loop, then
the same loop empty, whose time is subtracted. Lua has no optimizer that
could drop a call; the collector is stopped while the cases run. The clock
is os.clock(), the process's time, in microseconds or finer.
]]

local CASE_UNROLL = 10 -- as bench/languages/cases.inc

-- The runtime-setup and the {label, expression} of every case.
local function read_cases(path)
  local setup, cases = {}, {}
  for line in io.lines(path) do
    local code = line:match("^# runtime%-setup: ?(.*)$")
    if code then
      setup[#setup + 1] = code
    elseif line:match("%S") and not line:match("^#") then
      local fields = {}
      for field in (line .. "\t"):gmatch("([^\t]*)\t") do
        fields[#fields + 1] = field
      end
      cases[#cases + 1] = { fields[1], fields[3] }
    end
  end
  return table.concat(setup, "\n"), cases
end

-- A function of a count n: ns of n iterations of the loop, ns of n empty ones.
local function batch(setup, expression)
  local body = string.rep(expression .. "; ", CASE_UNROLL)
  local source = "local _clock = os.clock\nreturn function(_n)\n" .. setup .. "\n"
    .. "local _t0 = _clock()\nfor _ = 1, _n do " .. body .. " end\nlocal _t1 = _clock()\n"
    .. "for _ = 1, _n do end\nlocal _t2 = _clock()\nreturn (_t1 - _t0) * 1e9, (_t2 - _t1) * 1e9\nend\n"
  local chunk, message = load(source, "=case")
  if not chunk then
    error("the case " .. expression .. " does not compile: " .. message)
  end
  return chunk()
end

-- The count whose batch takes about target_ns, as php_side.php finds it.
local function calibrate(run, target_ns)
  local n = 1
  while true do
    local ns = math.max(1, run(n))
    if ns >= target_ns / 8 or n >= 1 << 24 then
      return math.max(1, math.floor(n * target_ns / ns + 0.5))
    end
    n = n * 8
  end
end

local command, path = arg[1], arg[2]
if command == "check" and path then
  local setup, cases = read_cases(path)
  for _, case in ipairs(cases) do
    batch(setup, case[2])(1)
  end
elseif command == "run" and arg[4] then
  local setup, cases = read_cases(path)
  local target_ns, rounds = tonumber(arg[3]) * 1e6, tonumber(arg[4])
  local batches, counts = {}, nil
  for i, case in ipairs(cases) do
    batches[i] = batch(setup, case[2])
  end
  collectgarbage("stop")
  for _ = 1, rounds do
    if not io.read("l") then
      break
    end
    -- The first round's turn calibrates, so that the other side never runs meanwhile.
    if not counts then
      counts = {}
      for i, b in ipairs(batches) do
        counts[i] = calibrate(b, target_ns)
      end
    end
    local out = {}
    for i, case in ipairs(cases) do
      local loop, empty = batches[i](counts[i])
      out[#out + 1] = string.format("%s\t%.3f\n", case[1], math.max(0, loop - empty) / (counts[i] * CASE_UNROLL))
    end
    io.write(table.concat(out), "\n")
    io.flush()
  end
else
  io.stderr:write("usage: lua5.4 lua5.4.lua check CASES | run CASES MS ROUNDS\n")
  os.exit(2)
end
