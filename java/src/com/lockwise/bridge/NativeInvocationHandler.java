package com.lockwise.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Invocation handler of an interface proxy whose methods are implemented by a
 * native object. Every interface call goes to {@link #invokeNative} with the
 * native handle, the method name and the boxed arguments, on the calling thread.
 * The methods of Object are answered here so that proxies can sit in Java
 * collections without calling native code.
 */
public final class NativeInvocationHandler implements InvocationHandler {
    private final long handle;
    private final Class<?> iface;

    public NativeInvocationHandler(long handle, Class<?> iface) {
        this.handle = handle;
        this.iface = iface;
    }

    /** A proxy implementing {@code iface} whose calls reach native handle {@code handle}. */
    public static Object newProxy(Class<?> iface, long handle) {
        return Proxy.newProxyInstance(
                iface.getClassLoader(), new Class<?>[] {iface}, new NativeInvocationHandler(handle, iface));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            return objectMethod(proxy, method, args);
        }
        Object result = invokeNative(handle, method.getName(), args == null ? new Object[0] : args);
        return coerce(result, method.getReturnType());
    }

    private Object objectMethod(Object proxy, Method method, Object[] args) {
        switch (method.getName()) {
            case "equals":
                return args != null && args.length == 1 && proxy == args[0];
            case "hashCode":
                return System.identityHashCode(proxy);
            default:
                return "NativeProxy[" + iface.getName() + " #" + handle + "]";
        }
    }

    // A native handler answers with a boxed value of its own choosing (or none);
    // the proxy needs exactly the wrapper of the declared primitive type.
    static Object coerce(Object value, Class<?> type) {
        if (type == void.class) return null;
        if (!type.isPrimitive()) return value;
        if (type == boolean.class) return value instanceof Boolean ? value : Boolean.FALSE;
        if (type == char.class) {
            if (value instanceof Character) return value;
            return (char) (value instanceof Number ? ((Number) value).intValue() : 0);
        }
        Number n = value instanceof Number ? (Number) value : 0;
        if (type == int.class) return n.intValue();
        if (type == long.class) return n.longValue();
        if (type == float.class) return n.floatValue();
        if (type == double.class) return n.doubleValue();
        if (type == short.class) return n.shortValue();
        return n.byteValue();
    }

    private static native Object invokeNative(long handle, String method, Object[] args);
}
