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
 * written out here over the JDK's nextLong() ("rangeTop").
 */
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HexFormat;
import java.util.List;
import java.util.Random;

public class JavaRandomOracle {
    static final long[] SEEDS = {
        0L, 1L, -1L, Long.MIN_VALUE, Long.MAX_VALUE, 42L, 0x5DEECE66DL, 1L << 48, -(1L << 47),
        // random ones
        7385920173648503L, -2718281828459045235L, 314159265L, 6055146293418265087L, -42L, 20260101L,
    };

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

    static void line(long seed, String steps, String results) {
        System.out.println(seed + "\t" + steps + "\t" + results);
    }

    public static void main(String[] args) throws Exception {
        System.out.println("# VESK\\JavaRandom: java.util.Random of OpenJDK " + Runtime.version().feature());
        String letters = "6162636465666768696a6b6c6d6e6f707172737475767778797a";  // a ... z
        for (long seed : SEEDS) {
            Random r = new Random(seed);
            line(seed, "next*5", repeat(5, () -> Long.toString(Integer.toUnsignedLong(r.nextInt()) >>> 1)));
            Random r64 = new Random(seed);
            line(seed, "next64*4", repeat(4, () -> Long.toString(r64.nextLong() >>> 1)));
            Random rf = new Random(seed);
            line(seed, "nextFloat*4", repeat(4, () -> hex(rf.nextDouble())));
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
                     + repeat(2, () -> Long.toString(Integer.toUnsignedLong(rj.nextInt()) >>> 1)) + ";" + hex(rj.nextDouble()));
            }
            Random rm = new Random(seed);
            line(seed, "next;range(1,6)*2;next64;nextFloat;range(0,4294967296);next",
                 (Integer.toUnsignedLong(rm.nextInt()) >>> 1) + ";" + repeat(2, () -> range(rm, 1, 6)) + ";"
                 + (rm.nextLong() >>> 1) + ";" + hex(rm.nextDouble()) + ";" + range(rm, 0, 1L << 32) + ";"
                 + (Integer.toUnsignedLong(rm.nextInt()) >>> 1));
        }
    }
}
