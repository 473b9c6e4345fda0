package com.lockwise.testdoubles;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Record of the calls a test double received, one line per call:
 * {@code Name("text", 1.5f, 3, true, {key=Double:3.0}, proxy:com.x.Listener, null)}.
 * Thread-safe; tests read it back through JNI.
 */
public final class CallLog {
    private final List<String> entries = new ArrayList<>();

    public synchronized void add(String name, Object... args) {
        StringBuilder line = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            line.append(format(args[i]));
        }
        entries.add(line.append(')').toString());
    }

    public synchronized String[] entries() {
        return entries.toArray(new String[0]);
    }

    public synchronized void clear() {
        entries.clear();
    }

    public static String format(Object value) {
        if (value == null) return "null";
        if (value instanceof String) return "\"" + value + "\"";
        if (value instanceof Float) return value + "f";
        if (value instanceof Double) return value + "d";
        if (value instanceof Integer || value instanceof Boolean) return value.toString();
        if (value instanceof Map) {
            StringBuilder out = new StringBuilder("{");
            Map<String, Object> sorted = new TreeMap<>();
            for (Map.Entry<?, ?> e : ((Map<?, ?>) value).entrySet()) {
                Object k = e.getKey();
                String key = k instanceof String ? (String) k : "<" + (k == null ? "null" : k.getClass().getName()) + ">" + k;
                sorted.put(key, e.getValue());
            }
            boolean first = true;
            for (Map.Entry<String, Object> e : sorted.entrySet()) {
                if (!first) out.append(", ");
                first = false;
                Object v = e.getValue();
                out.append(e.getKey()).append('=');
                out.append(v == null ? "null" : v.getClass().getSimpleName() + ":" + v);
            }
            return out.append('}').toString();
        }
        if (Proxy.isProxyClass(value.getClass())) {
            Class<?>[] ifaces = value.getClass().getInterfaces();
            return "proxy:" + (ifaces.length > 0 ? ifaces[0].getName() : "?");
        }
        return value.getClass().getSimpleName();
    }

    /**
     * Runs {@code body} on a new Java thread named {@code threadName}, waits for
     * it and rethrows what it threw; returns the thread's name.
     */
    public static String runOnThread(String threadName, Runnable body) {
        final Throwable[] failure = new Throwable[1];
        Thread t = new Thread(() -> {
            try {
                body.run();
            } catch (Throwable e) {
                failure[0] = e;
            }
        }, threadName);
        t.start();
        try {
            t.join();
        } catch (InterruptedException e) {
            throw new IllegalStateException("interrupted while waiting for " + threadName, e);
        }
        if (failure[0] != null) throw new IllegalStateException("thread " + threadName + " failed: " + failure[0], failure[0]);
        return threadName;
    }
}
