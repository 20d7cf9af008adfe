package org.fishcarousel.test;

// Stands in for the host activity: counts each request in a static field the native test reads.
public final class TestHost {
  public static int BannerHideCalls;
  public static int BannerShow_FooterCalls;
  public static int IntertialCallCalls;
  public static int ShareCalls;
  public static int RateGameCalls;
  public static int MoreGameCalls;

  public static void BannerHide() { BannerHideCalls++; }
  public static void BannerShow_Footer() { BannerShow_FooterCalls++; }
  public static void IntertialCall() { IntertialCallCalls++; }
  public static void Share() { ShareCalls++; }
  public static void RateGame() { RateGameCalls++; }
  public static void MoreGame() { MoreGameCalls++; }

  // A host class that answers none of the requests.
  public static final class Empty {}

  // A host whose every method is reached and then throws.
  public static final class Throwing {
    public static int reached;

    private static void fail(String name) {
      reached++;
      throw new IllegalStateException(name + " failed in the host");
    }

    public static void BannerHide() { fail("BannerHide"); }
    public static void BannerShow_Footer() { fail("BannerShow_Footer"); }
    public static void IntertialCall() { fail("IntertialCall"); }
    public static void Share() { fail("Share"); }
    public static void RateGame() { fail("RateGame"); }
    public static void MoreGame() { fail("MoreGame"); }
  }

  // A host whose class cannot be initialised: the method look-up itself throws.
  public static final class FailingInit {
    static final int READY = refuse();

    private static int refuse() { throw new IllegalStateException("host refuses to initialise"); }

    public static void BannerHide() {}
    public static void BannerShow_Footer() {}
    public static void IntertialCall() {}
    public static void Share() {}
    public static void RateGame() {}
    public static void MoreGame() {}
  }
}
