/*
 * The expected table of VESK\JavaRandom, from the JDK's own java.util.Random,
 * in the format that tests/lib/tables.inc describes and replays, each case on
 * a new Random(SEED). Run by tests/tools/language-tables.sh:
 *
 *     java tests/tools/JavaRandomOracle.java > tests/12-languages/java_random.table
 *
 * Every value is Java's, with one exception named in its step: range() with
 * the maximum Long.MAX_VALUE, where Java's bound max + 1 cannot be written,
 * is RandomGenerator's nextLong(origin, bound) algorithm with the bound 2^63,
 * written out here over the JDK's nextLong() ("rangeTop"). Java's own
 * methods are ".METHOD(VALUES)" steps, their arguments and results table
 * values (value() below), an IllegalArgumentException written as the
 * ValueError vesk throws for it.
 */
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HexFormat;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.concurrent.Callable;

public class JavaRandomOracle {
    static final long[] SEEDS = {
        0L, 1L, -1L, Long.MIN_VALUE, Long.MAX_VALUE, 42L, 0x5DEECE66DL, 1L << 48, -(1L << 47),
        // 32-bit edges
        Integer.MAX_VALUE, Integer.MIN_VALUE, 0xFFFFFFFFL, 1L << 32,
        // random ones
        7385920173648503L, -2718281828459045235L, 314159265L, 6055146293418265087L, -42L, 20260101L,
    };

    /* The seeds that also draw over every bound and range of Java's methods. */
    static final List<Long> EDGE_SEEDS = List.of(0L, 1L, -1L, Long.MIN_VALUE, Long.MAX_VALUE,
        (long) Integer.MAX_VALUE, (long) Integer.MIN_VALUE, 7385920173648503L);

    static final long I31 = Integer.MAX_VALUE;          // 2^31 - 1
    static final long P53 = 1L << 53;

    /* range() cases: one value, counts 2^31 - 1, 2^31 and 2^53 and around
     * them, and the rule for the maximum Long.MAX_VALUE. */
    static final long[][] RANGES = {
        {1, 6}, {0, 9}, {-1000, 1000}, {5, 5}, {Long.MIN_VALUE, Long.MIN_VALUE},
        {0, I31 - 2}, {-I31, -2}, {0, I31 - 1}, {0, I31}, {-(I31 + 1), I31}, {0, 1L << 32},
        {0, P53 - 1}, {-P53, -1}, {0, P53}, {-5, 1L << 40}, {0, (1L << 62) + 12345},
        {Long.MIN_VALUE, -1}, {Long.MIN_VALUE, 0}, {Long.MIN_VALUE, Long.MAX_VALUE - 1}, {-3, Long.MAX_VALUE - 1},
        {Long.MAX_VALUE - I31 + 2, Long.MAX_VALUE}, {Long.MAX_VALUE - I31 + 1, Long.MAX_VALUE},
        {0, Long.MAX_VALUE}, {1, Long.MAX_VALUE}, {-1, Long.MAX_VALUE}, {Long.MIN_VALUE / 2, Long.MAX_VALUE},
        {Long.MIN_VALUE, Long.MAX_VALUE},
    };

    static String range(Random r, long min, long max) {
        long count = max - min + 1;
        if (count > 0 && count <= I31) {
            return Long.toString(min + r.nextInt((int) count));
        }
        if (max != Long.MAX_VALUE) {
            return Long.toString(r.nextLong(min, max + 1));
        }
        return Long.toString(nextLongToTop(r, min));
    }

    /* RandomGenerator.nextLong(origin, bound)'s algorithm for the bound 2^63,
     * held wrapped as Long.MIN_VALUE, which no draw reaches. */
    static long nextLongToTop(Random rng, long origin) {
        long r = rng.nextLong();
        final long n = Long.MIN_VALUE - origin;
        final long m = n - 1;
        if ((n & m) == 0L) {
            return (r & m) + origin;
        }
        if (n > 0L) {
            for (long u = r >>> 1; u + m - (r = u % n) < 0L; u = rng.nextLong() >>> 1)
                ;
            return r + origin;
        }
        while (r < origin) {
            r = rng.nextLong();
        }
        return r;
    }

    static String hex(double d) {
        return String.format("%016x", Double.doubleToRawLongBits(d));
    }

    static String repeat(int count, java.util.function.Supplier<String> call) {
        List<String> out = new ArrayList<>();
        for (int i = 0; i < count; i++) {
            out.add(call.get());
        }
        return String.join(" ", out);
    }

    static String shuffle(Random r, int n) {
        List<Integer> list = new ArrayList<>();
        for (int i = 1; i <= n; i++) {
            list.add(i);
        }
        Collections.shuffle(list, r);
        List<String> out = new ArrayList<>();
        for (int v : list) {
            out.add(Integer.toString(v));
        }
        return String.join(",", out);
    }

    /* The md5 of the text, as hex. */
    static String md5(String text) throws Exception {
        return HexFormat.of().formatHex(MessageDigest.getInstance("MD5").digest(text.getBytes(StandardCharsets.UTF_8)));
    }

    /* Collections.shuffle() of the bytes of the hex text, as hex. */
    static String strShuffle(Random r, String hex) {
        List<String> list = new ArrayList<>();
        for (int i = 0; i < hex.length(); i += 2) {
            list.add(hex.substring(i, i + 2));
        }
        Collections.shuffle(list, r);
        return String.join("", list);
    }

    /* A Java value as a table value: integers in decimal, floats and doubles
     * as f:HEX of the double's IEEE bits, byte arrays as s:HEX, null, true
     * and false, lists as [...], maps as {KEY:VALUE,...}. */
    static String value(Object v) {
        if (v == null || v instanceof Boolean || v instanceof Integer || v instanceof Long) {
            return String.valueOf(v);
        }
        if (v instanceof Float || v instanceof Double) {
            return "f:" + hex(((Number) v).doubleValue());
        }
        if (v instanceof byte[]) {
            return "s:" + HexFormat.of().formatHex((byte[]) v);
        }
        if (v instanceof List) {
            List<String> items = new ArrayList<>();
            for (Object item : (List<?>) v) {
                items.add(value(item));
            }
            return "[" + String.join(",", items) + "]";
        }
        if (v instanceof Map) {
            List<String> items = new ArrayList<>();
            for (Map.Entry<?, ?> e : ((Map<?, ?>) v).entrySet()) {
                items.add(value(e.getKey()) + ":" + value(e.getValue()));
            }
            return "{" + String.join(",", items) + "}";
        }
        throw new IllegalArgumentException("no table value for " + v);
    }

    /* One case: steps on one Random, each with what it gave. */
    static final class Case {
        final List<String> steps = new ArrayList<>();
        final List<String> results = new ArrayList<>();

        /* The step .NAME(ARGS)*N: the call, n times; an
         * IllegalArgumentException is the ValueError vesk throws. */
        Case call(int n, String name, Callable<Object> call, Object... args) throws Exception {
            List<String> values = new ArrayList<>(), out = new ArrayList<>();
            for (Object a : args) {
                values.add(value(a));
            }
            steps.add("." + name + "(" + String.join(",", values) + ")" + (n > 1 ? "*" + n : ""));
            for (int i = 0; i < n; i++) {
                try {
                    out.add(value(call.call()));
                } catch (IllegalArgumentException e) {
                    out.add("!ValueError: " + e.getMessage());
                }
            }
            results.add(String.join(" ", out));
            return this;
        }

        /* A step of the interface's, with its result. */
        Case step(String step, String result) {
            steps.add(step);
            results.add(result);
            return this;
        }

        void print(long seed) {
            line(seed, String.join(";", steps), String.join(";", results));
        }
    }

    static final int I_MAX = Integer.MAX_VALUE, I_MIN = Integer.MIN_VALUE;
    static final long L_MAX = Long.MAX_VALUE, L_MIN = Long.MIN_VALUE;

    /* nextInt(bound): powers of two and one off, small and near 2^31, one
     * with a rejection one time in two (2^30 + 1); then the refusals, which
     * the cases call first, so that the draws after them show that they
     * took none. */
    static final int[] INT_BOUNDS = {
        1, 2, 3, 6, 7, 8, 9, 10, 100, 255, 256, 257, (1 << 16) - 1, 1 << 16, (1 << 30) - 1, 1 << 30, (1 << 30) + 1,
        I_MAX - 1, I_MAX,
    };
    static final int[] INT_BOUNDS_REFUSED = {0, -1, I_MIN};

    /* nextInt(origin, bound): spans at powers of two and one off, negative
     * origins, spans that wrap Java's int (2^31, 2^32 - 1, past 2^31), and
     * refusals. */
    static final int[][] INT_RANGES = {
        {0, 8}, {0, 7}, {0, 9}, {-4, 4}, {-5, 4}, {1, 7}, {-100, 100}, {0, 1 << 30}, {-(1 << 30), (1 << 30) + 1},
        {0, I_MAX}, {-1, I_MAX}, {I_MIN, 0}, {I_MIN, -1}, {I_MIN, I_MAX}, {I_MIN + 1, I_MAX}, {I_MAX - 1, I_MAX},
        {I_MIN, I_MIN + 1},
    };
    static final int[][] INT_RANGES_REFUSED = {{5, 5}, {5, 4}, {I_MAX, I_MIN}};

    static final long[] LONG_BOUNDS = {
        1, 2, 6, 8, 1000, I_MAX, 1L << 31, (1L << 32) - 1, 1L << 32, (1L << 32) + 1, 1L << 53, (1L << 62) + 1,
        L_MAX - 1, L_MAX,
    };
    static final long[] LONG_BOUNDS_REFUSED = {0, -1, L_MIN};

    static final long[][] LONG_RANGES = {
        {0, 8}, {-3, 5}, {-1000, 1000}, {I_MIN, I_MAX}, {0, 1L << 32}, {-(1L << 62), (1L << 62) + 1},
        {0, L_MAX}, {-1, L_MAX}, {L_MIN, 0}, {L_MIN, -1}, {L_MIN, L_MAX}, {L_MIN, L_MIN + 1}, {L_MAX - 1, L_MAX},
    };
    static final long[][] LONG_RANGES_REFUSED = {{7, 7}, {7, 6}, {L_MAX, L_MIN}};

    /* nextDouble(bound): at and around powers of two, the extremes, one
     * (the smallest subnormal) whose product rounds up to the bound, and
     * refusals: 0, -0, negative, infinite, NaN. */
    static final double[] DOUBLE_BOUNDS = {
        1.0, 0.5, 10.0, 100.5, 1e300, Double.MAX_VALUE, Double.MIN_NORMAL, Double.MIN_VALUE, 3.0e-320,
    };
    static final double[] DOUBLE_BOUNDS_REFUSED = {0.0, -0.0, -1.0, Double.POSITIVE_INFINITY, Double.NaN};

    /* nextDouble(origin, bound): negative origins, a width of one ulp at 1
     * (the sum rounds up to the bound half the time), a width that
     * overflows, and refusals. */
    static final double[][] DOUBLE_RANGES = {
        {0.0, 1.0}, {-1.0, 1.0}, {-1e10, -1e9}, {1.0, Math.nextUp(1.0)}, {1e16, 1e16 + 4}, {-Double.MIN_VALUE, 0.0},
        {-Double.MAX_VALUE / 2, Double.MAX_VALUE / 2},
    };
    static final double[][] DOUBLE_RANGES_REFUSED = {
        {-Double.MAX_VALUE, Double.MAX_VALUE}, {2.0, 2.0}, {2.0, 1.0}, {Double.NaN, 1.0}, {0.0, Double.POSITIVE_INFINITY},
    };

    /* nextFloat(bound) and nextFloat(origin, bound), the arguments doubles
     * that PHP passes and Java's (float) cast rounds: one rounds, one is
     * below the smallest float, one beyond the largest. */
    static final double[] FLOAT_BOUNDS = {
        1.0, 2.5, 0.1, 1e30, Float.MAX_VALUE, Float.MIN_VALUE,
    };
    static final double[] FLOAT_BOUNDS_REFUSED = {1e-50, 1e39, 0.0, -1.0, Double.POSITIVE_INFINITY, Double.NaN};

    static final double[][] FLOAT_RANGES = {
        {0.0, 1.0}, {-1.0, 1.0}, {1.0, Math.nextUp(1.0f)}, {-3.0e38, -1.0e38},
    };
    static final double[][] FLOAT_RANGES_REFUSED = {{-3.0e38, 3.0e38}, {1.5, 1.5}, {2.0, 1.0}, {-1.0, Double.NaN}};

    /* Seeds whose first Gaussian takes the logarithm of an s within 2^-20
     * of a power of two (fdlibm's short branch), s just below 1 and s just
     * above one half or below: the first found from the seed 0 up. */
    static List<Long> rareGaussianSeeds() {
        List<Long> found = new ArrayList<>();
        boolean nearOne = false, nearHalf = false;
        for (long seed = 0; !(nearOne && nearHalf); seed++) {
            Random r = new Random(seed);
            double v1, v2, s;
            do {
                v1 = 2 * r.nextDouble() - 1;
                v2 = 2 * r.nextDouble() - 1;
                s = v1 * v1 + v2 * v2;
            } while (s >= 1 || s == 0);
            int high = (int) (Double.doubleToRawLongBits(s) >>> 32) & 0xfffff;
            if (((2 + high) & 0xfffff) < 3) {
                boolean one = s > 0.75;
                if (one ? !nearOne : !nearHalf) {
                    found.add(seed);
                }
                nearOne |= one;
                nearHalf |= !one;
            }
        }
        return found;
    }

    /* Every bound and range of Java's bounded methods, each method on a new
     * Random(seed). */
    static void boundCases(long seed) throws Exception {
        Random r1 = new Random(seed);
        Case bounds = new Case();
        for (int b : INT_BOUNDS_REFUSED) {
            bounds.call(1, "nextInt", () -> r1.nextInt(b), b);
        }
        for (int b : INT_BOUNDS) {
            bounds.call(3, "nextInt", () -> r1.nextInt(b), b);
        }
        bounds.print(seed);
        Random r2 = new Random(seed);
        Case ranges = new Case();
        for (int[] ob : INT_RANGES_REFUSED) {
            ranges.call(1, "nextInt", () -> r2.nextInt(ob[0], ob[1]), ob[0], ob[1]);
        }
        for (int[] ob : INT_RANGES) {
            ranges.call(3, "nextInt", () -> r2.nextInt(ob[0], ob[1]), ob[0], ob[1]);
        }
        ranges.print(seed);
        Random r3 = new Random(seed);
        Case longs = new Case();
        for (long b : LONG_BOUNDS_REFUSED) {
            longs.call(1, "nextLong", () -> r3.nextLong(b), b);
        }
        for (long b : LONG_BOUNDS) {
            longs.call(3, "nextLong", () -> r3.nextLong(b), b);
        }
        longs.print(seed);
        Random r4 = new Random(seed);
        Case longRanges = new Case();
        for (long[] ob : LONG_RANGES_REFUSED) {
            longRanges.call(1, "nextLong", () -> r4.nextLong(ob[0], ob[1]), ob[0], ob[1]);
        }
        for (long[] ob : LONG_RANGES) {
            longRanges.call(3, "nextLong", () -> r4.nextLong(ob[0], ob[1]), ob[0], ob[1]);
        }
        longRanges.print(seed);
        Random r5 = new Random(seed);
        Case doubles = new Case();
        for (double b : DOUBLE_BOUNDS_REFUSED) {
            doubles.call(1, "nextDouble", () -> r5.nextDouble(b), b);
        }
        for (double[] ob : DOUBLE_RANGES_REFUSED) {
            doubles.call(1, "nextDouble", () -> r5.nextDouble(ob[0], ob[1]), ob[0], ob[1]);
        }
        for (double b : DOUBLE_BOUNDS) {
            doubles.call(3, "nextDouble", () -> r5.nextDouble(b), b);
        }
        for (double[] ob : DOUBLE_RANGES) {
            doubles.call(3, "nextDouble", () -> r5.nextDouble(ob[0], ob[1]), ob[0], ob[1]);
        }
        doubles.print(seed);
        Random r6 = new Random(seed);
        Case floats = new Case();
        for (double b : FLOAT_BOUNDS_REFUSED) {
            floats.call(1, "nextFloat", () -> r6.nextFloat((float) b), b);
        }
        for (double[] ob : FLOAT_RANGES_REFUSED) {
            floats.call(1, "nextFloat", () -> r6.nextFloat((float) ob[0], (float) ob[1]), ob[0], ob[1]);
        }
        for (double b : FLOAT_BOUNDS) {
            floats.call(3, "nextFloat", () -> r6.nextFloat((float) b), b);
        }
        for (double[] ob : FLOAT_RANGES) {
            floats.call(3, "nextFloat", () -> r6.nextFloat((float) ob[0], (float) ob[1]), ob[0], ob[1]);
        }
        floats.print(seed);
    }

    /* The cases of Java's own methods on new Random(seed). */
    static void apiCases(long seed) throws Exception {
        Random r0 = new Random(seed);
        new Case().call(4, "nextInt", () -> r0.nextInt()).call(3, "nextLong", () -> r0.nextLong())
            .call(3, "nextDouble", () -> r0.nextDouble()).call(4, "nextFloat", () -> r0.nextFloat())
            .call(8, "nextBoolean", () -> r0.nextBoolean()).call(2, "nextInt", () -> r0.nextInt()).print(seed);
        if (EDGE_SEEDS.contains(seed)) {
            boundCases(seed);
        }
        Random r7 = new Random(seed);
        Case bytes = new Case();
        for (int n : new int[] {0, 1, 3, 4, 5, 8, 32, 33}) {
            bytes.call(1, "nextBytes", () -> {
                byte[] b = new byte[n];
                r7.nextBytes(b);
                return b;
            }, n);
        }
        bytes.call(1, "nextInt", () -> r7.nextInt()).print(seed);
        /* Gaussians: a run, the kept one across other calls and a jump
         * (which keeps it, as the calls it stands for do), and setSeed(),
         * which drops it. */
        Random r8 = new Random(seed);
        new Case().call(7, "nextGaussian", () -> r8.nextGaussian()).print(seed);
        Random rk = new Random(seed);
        new Case().call(1, "nextGaussian", () -> rk.nextGaussian()).call(1, "nextInt", () -> rk.nextInt(10), 10)
            .call(1, "nextDouble", () -> rk.nextDouble()).call(1, "nextGaussian", () -> rk.nextGaussian())
            .call(1, "nextGaussian", () -> rk.nextGaussian())
            .step("jump(5)", jumpBy(rk, 5)).call(1, "nextGaussian", () -> rk.nextGaussian())
            .call(1, "setSeed", () -> { rk.setSeed(seed); return null; }, seed)
            .call(2, "nextGaussian", () -> rk.nextGaussian()).call(1, "nextGaussian", () -> rk.nextGaussian())
            .call(1, "setSeed", () -> { rk.setSeed(~seed); return null; }, ~seed)
            .call(1, "nextGaussian", () -> rk.nextGaussian()).call(1, "nextLong", () -> rk.nextLong()).print(seed);
        /* The trap: range(0, 7) is 0 + nextInt(8), not nextInt(0, 8). */
        Random rt = new Random(seed);
        new Case().step("range(0,7)*3", repeat(3, () -> range(rt, 0, 7))).print(seed);
        Random ru = new Random(seed);
        new Case().call(3, "nextInt", () -> ru.nextInt(0, 8), 0, 8).print(seed);
    }

    /* jump(n) as Java takes it: n calls of nextInt(), which give nothing. */
    static String jumpBy(Random r, int n) {
        for (int i = 0; i < n; i++) {
            r.nextInt();
        }
        return "";
    }

    static void line(long seed, String steps, String results) {
        System.out.println(seed + "\t" + steps + "\t" + results);
    }

    public static void main(String[] args) throws Exception {
        System.out.println("# VESK\\JavaRandom: java.util.Random of OpenJDK " + Runtime.version().feature());
        String letters = "6162636465666768696a6b6c6d6e6f707172737475767778797a";  // a ... z
        for (long seed : rareGaussianSeeds()) {
            Random r = new Random(seed);
            new Case().call(4, "nextGaussian", () -> r.nextGaussian()).print(seed);
        }
        for (long seed : SEEDS) {
            Random r = new Random(seed);
            line(seed, "next*5", repeat(5, () -> Long.toString(Integer.toUnsignedLong(r.nextInt()) >>> 1)));
            Random r64 = new Random(seed);
            line(seed, "next64*4", repeat(4, () -> Long.toString(r64.nextLong() >>> 1)));
            Random rf = new Random(seed);
            line(seed, "nextFloat*4", repeat(4, () -> hex(rf.nextFloat())));
            for (long[] mm : RANGES) {
                Random rr = new Random(seed);
                String name = mm[1] == Long.MAX_VALUE && mm[1] - mm[0] >= I31 ? "rangeTop" : "range";
                line(seed, name + "(" + mm[0] + "," + mm[1] + ")*3", repeat(3, () -> range(rr, mm[0], mm[1])));
            }
            Random rs = new Random(seed);
            String first = shuffle(rs, 12);
            line(seed, "shuffle(12);shuffle(12);next*2", first + ";" + shuffle(rs, 12) + ";"
                 + repeat(2, () -> Long.toString(Integer.toUnsignedLong(rs.nextInt()) >>> 1)));
            Random rd = new Random(seed);
            line(seed, "shuffleDigest(1000);next*2", md5(shuffle(rd, 1000)) + ";"
                 + repeat(2, () -> Long.toString(Integer.toUnsignedLong(rd.nextInt()) >>> 1)));
            Random rb = new Random(seed);
            line(seed, "strShuffle(" + letters + ");strShuffle(6162)", strShuffle(rb, letters) + ";" + strShuffle(rb, "6162"));
            for (long jump : new long[] {1, 1000, 12345678}) {
                Random rj = new Random(seed);
                for (long k = 0; k < jump; k++) {
                    rj.nextInt();
                }
                line(seed, "jump(" + jump + ");next*2;nextFloat", ";"
                     + repeat(2, () -> Long.toString(Integer.toUnsignedLong(rj.nextInt()) >>> 1)) + ";" + hex(rj.nextFloat()));
            }
            Random rm = new Random(seed);
            line(seed, "next;range(1,6)*2;next64;nextFloat;range(0,4294967296);next",
                 (Integer.toUnsignedLong(rm.nextInt()) >>> 1) + ";" + repeat(2, () -> range(rm, 1, 6)) + ";"
                 + (rm.nextLong() >>> 1) + ";" + hex(rm.nextFloat()) + ";" + range(rm, 0, 1L << 32) + ";"
                 + (Integer.toUnsignedLong(rm.nextInt()) >>> 1));
            apiCases(seed);
        }
    }
}
