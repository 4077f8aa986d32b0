package com.zandovix.dreadhauler;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Remembers the last call, and watches every text that has crossed the native interface. */
final class Recorder {
    private static final List<WeakReference<String>> texts = new ArrayList<>();
    private static String last = "";

    static void record(String method, Object... arguments) {
        last = method + Arrays.toString(arguments);
        for (Object argument : arguments) {
            if (argument instanceof String) watch((String) argument);
        }
    }

    static String watch(String text) {
        texts.add(new WeakReference<>(text));
        return text;
    }

    static String lastCall() {
        return last;
    }

    /** Nothing here holds a text, so one that survives a collection is held by a native reference. */
    static int survivingTexts() {
        System.gc();
        return (int) texts.stream().filter(text -> text.get() != null).count();
    }
}
