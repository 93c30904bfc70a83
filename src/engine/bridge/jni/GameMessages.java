package com.tilder.ubridge;

/** The host's way to the game. A host compiles this class in as it stands. */
public final class GameMessages {
  private GameMessages() {}

  /**
   * Queues a message for the game's node of that name, where the next frame delivers it. It may be
   * called from any thread, once the game has made its first call to the host.
   */
  public static native void send(String node, String name, String payload);
}
