package com.lockwise.bridge;

import java.lang.reflect.Constructor;
import java.lang.reflect.Member;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/**
 * Finds the public method (or constructor, name "<init>") that a native call
 * means when its exact JNI signature does not exist: same name, same number of
 * parameters, each parameter accepting the argument's class (a null entry is a
 * null reference argument) and a compatible result type. A null result type
 * asks for any reference type. Among several candidates the one with the most
 * exactly matching parameter types wins.
 */
public final class MethodResolver {
    private MethodResolver() {}

    public static Member find(Class<?> cls, String name, Class<?>[] args, Class<?> result, boolean isStatic) {
        Member best = null;
        int bestScore = -1;
        if (name.equals("<init>")) {
            for (Constructor<?> c : cls.getConstructors()) {
                int score = score(c.getParameterTypes(), args);
                if (score > bestScore) {
                    best = c;
                    bestScore = score;
                }
            }
            return best;
        }
        for (Method m : cls.getMethods()) {
            if (!m.getName().equals(name) || Modifier.isStatic(m.getModifiers()) != isStatic) continue;
            if (!resultFits(m.getReturnType(), result)) continue;
            int score = score(m.getParameterTypes(), args);
            if (score > bestScore) {
                best = m;
                bestScore = score;
            }
        }
        return best;
    }

    private static boolean resultFits(Class<?> declared, Class<?> wanted) {
        if (wanted == null) return !declared.isPrimitive();
        if (wanted.isPrimitive() || declared.isPrimitive()) return declared == wanted;
        return wanted.isAssignableFrom(declared) || declared.isAssignableFrom(wanted);
    }

    // -1 when the arguments do not fit; otherwise the number of exact matches.
    private static int score(Class<?>[] params, Class<?>[] args) {
        if (params.length != args.length) return -1;
        int exact = 0;
        for (int i = 0; i < params.length; i++) {
            Class<?> p = params[i];
            Class<?> a = args[i];
            if (a == null) {
                if (p.isPrimitive()) return -1;
            } else if (p.isPrimitive() || a.isPrimitive()) {
                if (p != a) return -1;
                exact++;
            } else if (p == a) {
                exact++;
            } else if (!p.isAssignableFrom(a)) {
                return -1;
            }
        }
        return exact;
    }
}
