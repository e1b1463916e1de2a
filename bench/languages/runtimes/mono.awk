# Writes the C# program of a case file for the mono plugin (beside this
# file): a method per case, the runtime-setup, then CASE_UNROLL copies of the
# expression, as a statement, in a timed loop, then the same loop empty,
# whose time is subtracted; Main times them in rounds as
# bench/languages/README.md says. The calls are on objects the JIT cannot
# see through (System.Random's methods are virtual), so none is dropped.
BEGIN { FS = "\t"; unroll = 10; n = 0 }  # CASE_UNROLL, as bench/languages/cases.inc
/^# runtime-setup:/ { line = $0; sub(/^# runtime-setup: ?/, "", line); setup = setup "        " line "\n"; next }
/^#/ || !/[^ \t]/ { next }
{
    label[n] = $1
    body = ""
    for (k = 0; k < unroll; k++) body = body $3 "; "
    cases = cases "    static long[] Case" n "(long n)\n    {\n" setup \
        "        long t0 = Stopwatch.GetTimestamp();\n        for (long i = 0; i < n; i++) { " body "}\n" \
        "        long t1 = Stopwatch.GetTimestamp();\n        for (long i = 0; i < n; i++) { }\n" \
        "        long t2 = Stopwatch.GetTimestamp();\n        return new long[] { Ns(t1 - t0), Ns(t2 - t1) };\n    }\n\n"
    n++
}
END {
    print "using System;\nusing System.Diagnostics;\nusing System.Globalization;\nusing System.Text;\n"
    print "static class Cases\n{\n    const int Unroll = " unroll ";\n"
    print "    static long Ns(long ticks)\n    {\n        return (long)(ticks * (1e9 / Stopwatch.Frequency));\n    }\n"
    printf "%s", cases
    printf "    static readonly Func<long, long[]>[] Batches = {"
    for (k = 0; k < n; k++) printf " Case%d,", k
    print " };"
    printf "    static readonly string[] Labels = {"
    for (k = 0; k < n; k++) { l = label[k]; gsub(/\\/, "\\\\", l); gsub(/"/, "\\\"", l); printf " \"%s\",", l }
    print " };\n"
    print "    // The count whose batch takes about targetNs, as php_side.php finds it."
    print "    static long Calibrate(Func<long, long[]> batch, double targetNs)\n    {"
    print "        for (long n = 1;; n *= 8) {\n            long ns = Math.Max(1, batch(n)[0]);"
    print "            if (ns >= targetNs / 8 || n >= 1L << 24) {\n                return Math.Max(1, (long)Math.Round(n * targetNs / ns));\n            }\n        }\n    }\n"
    print "    static void Main(string[] args)\n    {"
    print "        double targetNs = double.Parse(args[0], CultureInfo.InvariantCulture) * 1e6;"
    print "        int rounds = int.Parse(args[1], CultureInfo.InvariantCulture);\n        long[] counts = null;"
    print "        for (int r = 0; r < rounds && Console.In.ReadLine() != null; r++) {"
    print "            // The first round's turn calibrates, so that the other side never runs meanwhile."
    print "            if (counts == null) {\n                counts = new long[Batches.Length];"
    print "                for (int k = 0; k < Batches.Length; k++) {\n                    counts[k] = Calibrate(Batches[k], targetNs);\n                }\n            }"
    print "            var out_ = new StringBuilder();\n            for (int k = 0; k < Batches.Length; k++) {"
    print "                long[] t = Batches[k](counts[k]);\n                double ns = Math.Max(0, t[0] - t[1]) / (double)(counts[k] * Unroll);"
    print "                out_.Append(Labels[k]).Append('\\t').Append(ns.ToString(\"F3\", CultureInfo.InvariantCulture)).Append('\\n');\n            }"
    print "            out_.Append('\\n');\n            Console.Out.Write(out_.ToString());\n            Console.Out.Flush();\n        }\n    }\n}"
}
