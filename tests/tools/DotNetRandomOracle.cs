/*
 * The expected table of VESK\DotNetRandom, from Mono's own System.Random,
 * in the format that tests/lib/tables.inc describes and replays, each case
 * on a new Random(SEED). Run by tests/tools/language-tables.sh, compiled
 * with mcs outside the checkout:
 *
 *     mcs -out:/tmp/DotNetRandomOracle.exe tests/tools/DotNetRandomOracle.cs
 *     mono /tmp/DotNetRandomOracle.exe > tests/12-languages/dotnet_random.table
 *
 * Every value is Mono's, with these exceptions, written out here over
 * Mono's Next(maxValue) and Next(minValue, maxValue): the shuffles are .NET
 * 8's Random.Shuffle(), which Mono lacks (j = Next(i, n) for i = 0 up to
 * n - 2); next64() and range() beyond C#'s int ("rangeWide") are vesk's
 * rules. A refusal is written as the first line of the exception's
 * message: Mono's second line names the parameter again. __serialize()
 * and __unserialize() read and set the generator's own fields.
 */
using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using System.Security.Cryptography;
using System.Text;

public class DotNetRandomOracle
{
    static readonly int[] SEEDS = {
        0, 1, -1, int.MinValue, int.MaxValue, int.MinValue + 1, int.MaxValue - 1,
        161803398, 161803399, -161803398, 42, 1 << 30,
        // random ones
        1234567, -987654321, 20260102, 1999999999,
    };

    /* The seeds that get every bound of Next(maxValue) and Next(minValue,
     * maxValue). */
    static readonly int[] EDGE_SEEDS = { 0, 1, int.MinValue, int.MaxValue, 42 };

    const long I31 = int.MaxValue; // 2^31 - 1

    /* Next(maxValue): powers of two and one off, int.MaxValue, and a
     * negative one, which .NET refuses. */
    static List<long> Maxima()
    {
        var m = new SortedSet<long> { -1, 0, 1, 2, 6, 1000, I31 - 1 };
        foreach (int k in new[] { 2, 3, 8, 15, 16, 24, 30, 31 }) {
            long p = 1L << k;
            foreach (long v in new[] { p - 1, p, p + 1 }) {
                if (v <= I31) {
                    m.Add(v);
                }
            }
        }
        return new List<long>(m);
    }

    /* Next(minValue, maxValue) on both sides of its switch at a range of
     * int.MaxValue, negative minimums, and a minimum above the maximum. */
    static readonly long[][] PAIRS = {
        new long[] {0, 0}, new long[] {5, 5}, new long[] {0, 1}, new long[] {-5, 5}, new long[] {-1000, 1000},
        new long[] {1, 0}, new long[] {int.MinValue, int.MinValue}, new long[] {0, I31 - 1}, new long[] {0, I31},
        new long[] {-1, I31}, new long[] {-1, I31 - 1}, new long[] {int.MinValue, -1}, new long[] {int.MinValue, 0},
        new long[] {int.MinValue + 1, 0}, new long[] {int.MinValue, I31}, new long[] {-(1L << 30), 1L << 30},
        new long[] {-(1L << 30), (1L << 30) - 1}, new long[] {-(1L << 30), (1L << 30) + 1}, new long[] {I31 - 1, I31},
        new long[] {-7, (1L << 31) - 9},
    };

    /* range(min, max): Next(min, max + 1) inside C#'s int, and vesk's rule
     * outside it: one value, 2^31 and 2^32 values and around them, the full
     * 64-bit span, negative minimums. */
    static readonly long[][] RANGES = {
        new long[] {1, 6}, new long[] {0, 9}, new long[] {-1000, 1000}, new long[] {5, 5},
        new long[] {0, I31 - 1}, new long[] {0, I31}, new long[] {-I31 - 1, I31 - 1}, new long[] {-I31 - 1, I31},
        new long[] {-I31 - 2, -I31 - 2}, new long[] {-I31 - 2, -I31 + 3}, new long[] {I31, I31 + 9},
        new long[] {0, (1L << 32) - 1}, new long[] {0, 1L << 32}, new long[] {0, (1L << 32) + 1},
        new long[] {-5, 1L << 40}, new long[] {0, (1L << 53)}, new long[] {0, (1L << 62) + 12345},
        new long[] {long.MinValue, long.MinValue}, new long[] {long.MinValue, -1}, new long[] {0, long.MaxValue},
        new long[] {long.MinValue, long.MaxValue - 1}, new long[] {long.MinValue, long.MaxValue},
    };

    const string LETTERS = "6162636465666768696a6b6c6d6e6f707172737475767778797a"; // a ... z
    const string BYTES = "00017f8081feffc3a9415a";

    static string Hex(byte[] b)
    {
        var sb = new StringBuilder();
        foreach (byte x in b) {
            sb.Append(x.ToString("x2"));
        }
        return sb.ToString();
    }

    static string FloatHex(double d)
    {
        return BitConverter.DoubleToInt64Bits(d).ToString("x16");
    }

    /* A value as a table value. */
    static string Value(object v)
    {
        if (v == null) {
            return "null";
        }
        if (v is bool) {
            return (bool)v ? "true" : "false";
        }
        if (v is int || v is long) {
            return Convert.ToInt64(v).ToString();
        }
        if (v is double) {
            return "f:" + FloatHex((double)v);
        }
        if (v is byte[]) {
            return "s:" + Hex((byte[])v);
        }
        if (v is string) {
            return "s:" + Hex(Encoding.UTF8.GetBytes((string)v));
        }
        if (v is IDictionary) {
            var items = new List<string>();
            foreach (DictionaryEntry e in (IDictionary)v) {
                items.Add(Value(e.Key) + ":" + Value(e.Value));
            }
            return "{" + string.Join(",", items) + "}";
        }
        if (v is IEnumerable) {
            var items = new List<string>();
            foreach (object item in (IEnumerable)v) {
                items.Add(Value(item));
            }
            return "[" + string.Join(",", items) + "]";
        }
        throw new ArgumentException("no table value for " + v);
    }

    /* One step of a case: its text and what it gives on the case's Random. */
    class Step
    {
        public string Text;
        public Func<Random, string> Result;
        public Step(string text, Func<Random, string> result)
        {
            Text = text;
            Result = result;
        }
    }

    static Step Repeat(string name, int n, Func<Random, string> draw)
    {
        return new Step(n > 1 ? name + "*" + n : name, r => {
            var out_ = new List<string>();
            for (int i = 0; i < n; i++) {
                out_.Add(draw(r));
            }
            return string.Join(" ", out_);
        });
    }

    /* .NAME(ARGS)*n: the method's value, or its exception as "!ValueError:
     * MESSAGE" for .NET's argument exceptions. */
    static Step Call(string name, object[] args, int n, Func<Random, object> method)
    {
        var values = new List<string>();
        foreach (object a in args) {
            values.Add(Value(a));
        }
        return Repeat("." + name + "(" + string.Join(",", values) + ")", n, r => {
            try {
                return Value(method(r));
            } catch (ArgumentException e) {
                return "!ValueError: " + e.Message.Split('\n')[0];
            }
        });
    }

    static int Int(long v)
    {
        return checked((int)v);
    }

    /* vesk's 64-bit value: three Next() draws, bits 0-30 of the first two
     * and the low two bits of the third, from bit 0 up. */
    static ulong NextU64(Random r)
    {
        ulong first = (uint)r.Next() & 0x7FFFFFFFu;
        ulong second = (uint)r.Next() & 0x7FFFFFFFu;
        ulong third = (uint)r.Next() & 3u;
        return first | second << 31 | third << 62;
    }

    /* Next(min, max + 1) inside C#'s int; beyond, vesk's uniform rule over
     * those values: a power-of-two count masks one, any other count takes
     * d mod n of the first d below the largest multiple of n that fits. */
    static long Range(Random r, long min, long max)
    {
        if (min >= int.MinValue && max < int.MaxValue) {
            return r.Next(Int(min), Int(max + 1));
        }
        ulong span = (ulong)(max - min);
        if (span == ulong.MaxValue) {
            return (long)((ulong)min + NextU64(r));
        }
        ulong n = span + 1;
        if ((n & span) == 0) {
            return (long)((ulong)min + (NextU64(r) & span));
        }
        while (true) {
            ulong d = NextU64(r);
            ulong rest = d % n;
            if (d - rest <= 0 - n) {
                return (long)((ulong)min + rest);
            }
        }
    }

    static bool Wide(long min, long max)
    {
        return !(min >= int.MinValue && max < int.MaxValue);
    }

    /* .NET 8's Random.Shuffle(), over Mono's Next(minValue, maxValue). */
    static void Shuffle<T>(Random r, T[] values)
    {
        int n = values.Length;
        for (int i = 0; i < n - 1; i++) {
            int j = r.Next(i, n);
            if (j != i) {
                T t = values[i];
                values[i] = values[j];
                values[j] = t;
            }
        }
    }

    static string Shuffled(Random r, int n)
    {
        var a = new int[n];
        for (int i = 0; i < n; i++) {
            a[i] = i + 1;
        }
        Shuffle(r, a);
        return string.Join(",", a);
    }

    static string Md5(string text)
    {
        using (var md5 = MD5.Create()) {
            return Hex(md5.ComputeHash(Encoding.UTF8.GetBytes(text)));
        }
    }

    static string StrShuffled(Random r, string hex)
    {
        var b = new byte[hex.Length / 2];
        for (int i = 0; i < b.Length; i++) {
            b[i] = Convert.ToByte(hex.Substring(2 * i, 2), 16);
        }
        Shuffle(r, b);
        return Hex(b);
    }

    /* The generator's own fields, as __serialize() holds them: inext,
     * inextp, then the 56 words. */
    static FieldInfo Field(string name)
    {
        return typeof(Random).GetField(name, BindingFlags.NonPublic | BindingFlags.Instance);
    }

    static object[] State(Random r)
    {
        var state = new List<object> { Field("_inext").GetValue(r), Field("_inextp").GetValue(r) };
        foreach (int word in (int[])Field("_seedArray").GetValue(r)) {
            state.Add(word);
        }
        return new object[] { new object[0], state };
    }

    /* A state no seed gives: words of every sign, int.MinValue and
     * int.MaxValue among them, whose differences wrap. */
    static object[] CraftedState()
    {
        var state = new List<object> { 0, 21, 0 };
        for (int k = 1; k < 56; k++) {
            state.Add(k == 22 ? int.MinValue : k == 23 ? int.MaxValue : k == 24 ? -1 : unchecked((int)(k * 2654435761u)));
        }
        return new object[] { new object[0], state };
    }

    static void SetState(Random r, object[] data)
    {
        var state = (List<object>)data[1];
        Field("_inext").SetValue(r, state[0]);
        Field("_inextp").SetValue(r, state[1]);
        var words = new int[56];
        for (int k = 0; k < 56; k++) {
            words[k] = (int)state[2 + k];
        }
        Field("_seedArray").SetValue(r, words);
    }

    static readonly List<string> Lines = new List<string>();

    static void Case(int seed, params Step[] steps)
    {
        var r = new Random(seed);
        var texts = new List<string>();
        var results = new List<string>();
        foreach (Step s in steps) {
            texts.Add(s.Text);
            results.Add(s.Result(r));
        }
        Lines.Add(seed + "\t" + string.Join(";", texts) + "\t" + string.Join(";", results));
    }

    static Step Next(int n)
    {
        return Repeat("next", n, r => r.Next().ToString());
    }

    public static void Main()
    {
        Lines.Add("# VESK\\DotNetRandom: System.Random of Mono " + Environment.Version);
        bool edge;
        foreach (int seed in SEEDS) {
            edge = Array.IndexOf(EDGE_SEEDS, seed) >= 0;
            Case(seed, Next(5));
            Case(seed, Repeat("next64", 4, r => ((long)(NextU64(r) >> 1)).ToString()));
            Case(seed, Repeat("nextFloat", 4, r => FloatHex(r.NextDouble())));
            Case(seed, Call("nextDouble", new object[0], 3, r => r.NextDouble()));
            foreach (long max in edge ? Maxima() : new List<long> { -1, 6, 1L << 20, I31 }) {
                Case(seed, Call("next", new object[] { max }, max < 0 ? 1 : 3, r => r.Next(Int(max))));
            }
            foreach (long[] p in PAIRS) {
                if (!edge && p[0] != -1000 && p[1] != I31 && p[0] != 1) {
                    continue;
                }
                Case(seed, Call("next", new object[] { p[0], p[1] }, p[0] > p[1] ? 1 : 3, r => r.Next(Int(p[0]), Int(p[1]))));
            }
            foreach (long[] mm in RANGES) {
                string name = Wide(mm[0], mm[1]) ? "rangeWide" : "range";
                Case(seed, Repeat(name + "(" + mm[0] + "," + mm[1] + ")", 3, r => Range(r, mm[0], mm[1]).ToString()));
            }
            Case(seed, new Step("shuffle(12)", r => Shuffled(r, 12)), new Step("shuffle(2)", r => Shuffled(r, 2)),
                 new Step("shuffle(1)", r => Shuffled(r, 1)), Next(2));
            Case(seed, new Step("shuffleDigest(1000)", r => Md5(Shuffled(r, 1000))), Next(2));
            Case(seed, new Step("strShuffle(" + LETTERS + ")", r => StrShuffled(r, LETTERS)),
                 new Step("strShuffle(" + BYTES + ")", r => StrShuffled(r, BYTES)),
                 new Step("strShuffle(6162)", r => StrShuffled(r, "6162")));
            Case(seed, new Step("digest(700)", r => {
                var v = new List<string>();
                for (int i = 0; i < 700; i++) {
                    v.Add(r.Next().ToString());
                }
                return Md5(string.Join(",", v));
            }));
            foreach (int n in new[] { 0, 1, 5, 32 }) {
                Case(seed, Call("nextBytes", new object[] { n }, 1, r => {
                    var b = new byte[n];
                    r.NextBytes(b);
                    return b;
                }), Next(1));
            }
            // A refused call draws nothing.
            Case(seed, Call("next", new object[] { -1 }, 1, r => r.Next(-1)),
                 Call("next", new object[] { 3, 2 }, 1, r => r.Next(3, 2)), Next(1));
            // The state as .NET's own fields hold it, then a state no seed
            // gives, set in them.
            Case(seed, Next(3), Call("__serialize", new object[0], 1, r => State(r)));
            if (edge) {
                object[] crafted = CraftedState();
                Case(seed, Call("__unserialize", new object[] { crafted }, 1, r => {
                    SetState(r, crafted);
                    return null;
                }), Next(5), Call("next", new object[] { -7, 7 }, 3, r => r.Next(-7, 7)),
                     Call("next", new object[] { int.MinValue, int.MaxValue }, 3, r => r.Next(int.MinValue, int.MaxValue)),
                     Repeat("nextFloat", 3, r => FloatHex(r.NextDouble())), Call("__serialize", new object[0], 1, r => State(r)));
            }
            Case(seed, Next(1), Repeat("range(1,6)", 2, r => Range(r, 1, 6).ToString()),
                 Repeat("next64", 1, r => ((long)(NextU64(r) >> 1)).ToString()),
                 Repeat("nextFloat", 1, r => FloatHex(r.NextDouble())),
                 Repeat("rangeWide(0,4294967296)", 1, r => Range(r, 0, 1L << 32).ToString()),
                 Call("next", new object[] { 10 }, 1, r => r.Next(10)),
                 Call("next", new object[] { -10, 10 }, 1, r => r.Next(-10, 10)), Next(1));
        }
        Console.Out.NewLine = "\n";
        foreach (string line in Lines) {
            Console.WriteLine(line);
        }
    }
}
