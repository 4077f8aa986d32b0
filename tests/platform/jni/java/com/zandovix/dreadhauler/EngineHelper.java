package com.zandovix.dreadhauler;

final class EngineHelper {
    static String getDeviceModel() {
        return Recorder.watch(new String("Mod\u00e8le 7"));
    }

    static void preloadMotorEffect(String path) {
        Recorder.record("preload", path);
    }

    static void unloadMotorEffect(String path) {
        Recorder.record("unload", path);
    }

    static int playMotorEffect(String path, boolean loop) {
        Recorder.record("play", path, loop);
        return -2;
    }

    static void stopMotorEffect(int id) {
        Recorder.record("stop", id);
    }

    static void pauseMotorEffect(int id) {
        Recorder.record("pause", id);
    }

    static void resumeMotorEffect(int id) {
        Recorder.record("resume", id);
    }

    static void setMotorEffectOptions(int id, float pitch, float pan, float gain) {
        Recorder.record("options", id, pitch, pan, gain);
    }
}
