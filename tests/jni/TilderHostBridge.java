package com.tilder.ubridge;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Just enough of a host to start the game, and methods that put the bridge to the test. */
public class TilderHostBridge {
  private static final String RECEIVER = "VantorAdverManager";
  private static final List<WeakReference<Object>> handedOver = new ArrayList<>();
  private static String coinRewards = "";
  private static int accessorCalls;

  public TilderHostBridge() {
    watch(this);
  }

  public void init(String appId, String userType, String unitName) throws InterruptedException {
    sendFromAnotherThread(RECEIVER, "init_Finish", "{}");
    sendFromAnotherThread(RECEIVER, "queryUserInfo_Finish",
        "{\"coin\":0,\"cash\":\"0\",\"next_slots_score\":99,\"goods\":{\"coin\":9,\"cash\":\"1\"}}");
  }

  public String getCloudParam(String key) {
    return null;
  }

  public void coinReward(String event, String random, double adValue, String adCurrency, int amount,
      int extraId, String scene) {
    coinRewards += event + " " + scene + ";";
  }

  public String coinRewards() {
    return coinRewards;
  }

  public void sendFromAnotherThread(String node, String name, String payload)
      throws InterruptedException {
    Thread thread = new Thread(() -> GameMessages.send(node, name, payload));
    thread.start();
    thread.join();
  }

  public String describe(String text, int small, long large, float single, double precise) {
    return watch(watch(text) + " " + small + " " + large + " " + single + " " + precise);
  }

  public int countCharacters(String text) {
    return text.codePointCount(0, text.length());
  }

  public boolean isEmpty(String text) {
    return text.isEmpty();
  }

  public int explode(String secret) {
    throw watch(new IllegalStateException(secret));
  }

  public static TilderHostBridge getInstance() {
    ++accessorCalls;
    return new TilderHostBridge();
  }

  public int accessorCalls() {
    return accessorCalls;
  }

  /** How many of the objects that crossed the bridge somebody still holds. */
  public int survivors() {
    System.gc();
    handedOver.removeIf(reference -> reference.get() == null);
    return handedOver.size();
  }

  private static <T> T watch(T object) {
    handedOver.add(new WeakReference<>(object));
    return object;
  }
}
