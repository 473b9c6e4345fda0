package com.lockwise.bridge.tests;

import com.lockwise.bridge.NativeMessages;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Java end of the bridge tests: methods of every argument and result type. */
public class BridgeProbe {
    private final String name;
    private int value;

    public BridgeProbe() {
        this("default", 0);
    }

    public BridgeProbe(String name, int value) {
        this.name = name;
        this.value = value;
    }

    public BridgeProbe(double explode) {
        throw new IllegalArgumentException("bad probe " + explode);
    }

    // --- instance methods ---

    public String getName() {
        return name;
    }

    public int getValue() {
        return value;
    }

    public void setValue(int v) {
        value = v;
    }

    public BridgeProbe withSuffix(String suffix) {
        return new BridgeProbe(name + suffix, value);
    }

    public String describe(boolean z, byte b, char c, short s, int i, long j, float f, double d, String str) {
        return "z=" + z + " b=" + b + " c=" + (int) c + " s=" + s + " i=" + i + " j=" + j + " f=" + f + " d=" + d
                + " str=" + str;
    }

    public void failHere(String message) {
        throw new UnsupportedOperationException(message);
    }

    // --- static methods, one per type ---

    public static boolean negate(boolean b) {
        return !b;
    }

    public static byte nextByte(byte b) {
        return (byte) (b + 1);
    }

    public static char nextChar(char c) {
        return (char) (c + 1);
    }

    public static short nextShort(short s) {
        return (short) (s + 1);
    }

    public static int nextInt(int i) {
        return i + 1;
    }

    public static long nextLong(long j) {
        return j + 1;
    }

    public static float halfFloat(float f) {
        return f / 2;
    }

    public static double halfDouble(double d) {
        return d / 2;
    }

    public static String echo(String s) {
        return s;
    }

    public static int utf16Length(String s) {
        return s == null ? -1 : s.length();
    }

    public static String smile() {
        return "\uD83D\uDE00";
    }

    public static String nullString() {
        return null;
    }

    public static String[] split(String text, String separator) {
        return text.split(java.util.regex.Pattern.quote(separator), -1);
    }

    public static String join(String[] parts, String separator) {
        return parts == null ? "null" : String.join(separator, parts);
    }

    public static String overloaded(int i) {
        return "int";
    }

    public static String overloaded(long j) {
        return "long";
    }

    public static String overloaded(String s) {
        return "String";
    }

    public static int calls;

    public static void count() {
        calls++;
    }

    public static int callCount() {
        return calls;
    }

    public static void fail(String message) {
        throw new IllegalStateException(message);
    }

    public static int failWithCause(String message) {
        throw new RuntimeException(new java.io.IOException(message));
    }

    /** Bound by the test through RegisterNatives. */
    public static native int nativeTwice(int value);

    public static int callNativeTwice(int value) {
        return nativeTwice(value);
    }

    // --- objects ---

    /** Declared as Object: found by the exact signature. */
    public static Object makeObject(String name) {
        return new BridgeProbe(name, 7);
    }

    /** Declared with its own class: found by the resolver. */
    public static BridgeProbe makeProbe(String name) {
        return new BridgeProbe(name, 8);
    }

    public static BridgeProbe nullProbe() {
        return null;
    }

    public static String classOf(Object o) {
        return o == null ? "null" : o.getClass().getName();
    }

    /** Parameter of an interface type: a String argument reaches it through the resolver. */
    public static int charCount(CharSequence text) {
        return text.length();
    }

    public static String probeName(BridgeProbe probe) {
        return probe == null ? "null" : probe.name;
    }

    public static boolean same(Object a, Object b) {
        return a == b;
    }

    // --- reference lifetime ---

    private static WeakReference<Object> watched;

    public static void watch(Object o) {
        watched = new WeakReference<>(o);
    }

    /** True once the watched object has been collected (runs the collector a few times). */
    public static boolean watchedCollected() throws InterruptedException {
        for (int i = 0; i < 20; i++) {
            if (watched.get() == null) return true;
            System.gc();
            Thread.sleep(5);
        }
        return watched.get() == null;
    }

    // --- threads ---

    public static String currentThreadName() {
        return Thread.currentThread().getName();
    }

    public static boolean currentThreadIsDaemon() {
        return Thread.currentThread().isDaemon();
    }

    public static boolean threadAlive(String name) {
        for (Thread t : Thread.getAllStackTraces().keySet()) {
            if (t.getName().equals(name)) return true;
        }
        return false;
    }

    // --- proxies ---

    /** Calls the listener from a new Java thread; returns what it saw and answered. */
    public static String callListenerOnThread(ProbeListener l, String text, int number) throws InterruptedException {
        final String[] out = new String[1];
        final Throwable[] failure = new Throwable[1];
        Thread t = new Thread(() -> {
            try {
                l.onEvent(text, number, 2.5f, true, 7.25, 1L << 40);
                boolean answer = l.ask(text);
                int count = l.count(text);
                String name = l.name();
                l.onNothing(null, null);
                out[0] = Thread.currentThread().getName() + "|" + answer + "|" + count + "|" + name;
            } catch (Throwable e) {
                failure[0] = e;
            }
        }, "probe-caller");
        t.start();
        t.join();
        if (failure[0] != null) return "threw " + failure[0];
        return out[0];
    }

    /** Calls the listener's ask() on the current thread; a throwable comes back as text. */
    public static String askHere(ProbeListener l, String question) {
        try {
            return String.valueOf(l.ask(question));
        } catch (Throwable e) {
            return "threw " + e;
        }
    }

    public static String objectMethods(Object proxy) {
        return proxy.equals(proxy) + "|" + proxy.equals(new Object()) + "|"
                + (proxy.hashCode() == System.identityHashCode(proxy)) + "|" + proxy.toString();
    }

    /** {@code threads} Java threads each call count(tag) {@code each} times; returns the sum of answers. */
    public static long hammer(ProbeListener l, int threads, int each) throws InterruptedException {
        List<Thread> all = new ArrayList<>();
        final long[] sums = new long[threads];
        for (int t = 0; t < threads; t++) {
            final int index = t;
            Thread th = new Thread(() -> {
                for (int i = 0; i < each; i++) sums[index] += l.count("t" + index);
            }, "probe-hammer-" + t);
            all.add(th);
            th.start();
        }
        long total = 0;
        for (int t = 0; t < threads; t++) {
            all.get(t).join();
            total += sums[t];
        }
        return total;
    }

    // --- scene messages ---

    /** {@code threads} Java threads each send {@code each} numbered messages to {@code object}. */
    public static void sendMessages(String object, String method, int threads, int each) throws InterruptedException {
        List<Thread> all = new ArrayList<>();
        for (int t = 0; t < threads; t++) {
            final int index = t;
            Thread th = new Thread(() -> {
                for (int i = 0; i < each; i++) NativeMessages.sendMessage(object, method, index + ":" + i);
            }, "probe-sender-" + t);
            all.add(th);
            th.start();
        }
        for (Thread th : all) th.join();
    }
}
