package org.fishcarousel.game;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.graphics.Color;
import android.net.Uri;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.util.Log;
import android.view.Gravity;
import android.view.View;
import android.widget.FrameLayout;
import android.widget.TextView;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

// The thin host: loads the game library, starts it when the drawing surface first exists,
// and answers the game's six one-way requests. The game calls the static request methods
// through JNI on its own (drawing) thread and waits for them, so each one only posts its
// work to the UI thread and returns.
public class AppActivity extends Activity {
  private static final String TAG = "AppActivity";
  private static final String MAKER_PAGE = "market://search?q=pub:FishCarousel";
  private static final String STORE_PAGE = "https://play.google.com/store/apps/details?id=";

  static {
    System.loadLibrary("fishcarousel");
  }

  // The native start-up hook (host/android_entry.cpp): creates the game's application object.
  private static native void nativeInit();
  // The game's background and foreground hooks; run on the drawing thread, like all game code.
  private static native void nativePause();
  private static native void nativeResume();

  // Once per process, although a lost GL context brings onSurfaceCreated again.
  private static boolean nativeStarted;

  // The activity in front, for the static requests; null while there is none.
  private static volatile AppActivity current;

  private GLSurfaceView surface;
  private TextView banner;

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    super.onCreate(savedInstanceState);
    surface = new GLSurfaceView(this);
    surface.setEGLContextClientVersion(2);
    surface.setEGLConfigChooser(8, 8, 8, 8, 24, 8);
    surface.setRenderer(new GLSurfaceView.Renderer() {
      @Override
      public void onSurfaceCreated(GL10 gl, EGLConfig config) {
        if (!nativeStarted) {
          nativeStarted = true;
          nativeInit();
        }
      }

      @Override
      public void onSurfaceChanged(GL10 gl, int width, int height) {}

      @Override
      public void onDrawFrame(GL10 gl) {}
    });

    // Stands where a banner ad would go.
    banner = new TextView(this);
    banner.setText("Ad");
    banner.setGravity(Gravity.CENTER);
    banner.setBackgroundColor(Color.DKGRAY);
    banner.setTextColor(Color.WHITE);
    banner.setVisibility(View.GONE);

    FrameLayout root = new FrameLayout(this);
    root.addView(surface, new FrameLayout.LayoutParams(
        FrameLayout.LayoutParams.MATCH_PARENT, FrameLayout.LayoutParams.MATCH_PARENT));
    int bannerHeight = (int) (50 * getResources().getDisplayMetrics().density);
    root.addView(banner, new FrameLayout.LayoutParams(
        FrameLayout.LayoutParams.MATCH_PARENT, bannerHeight, Gravity.BOTTOM));
    setContentView(root);
    current = this;
  }

  @Override
  protected void onResume() {
    super.onResume();
    current = this;
    surface.onResume();
    surface.queueEvent(new Runnable() {
      @Override
      public void run() {
        if (nativeStarted) nativeResume();
      }
    });
  }

  @Override
  protected void onPause() {
    // Queued before the pause, so the drawing thread runs it before it stops.
    surface.queueEvent(new Runnable() {
      @Override
      public void run() {
        if (nativeStarted) nativePause();
      }
    });
    surface.onPause();
    super.onPause();
  }

  @Override
  protected void onDestroy() {
    if (current == this) current = null;
    super.onDestroy();
  }

  // Runs `work` on the UI thread of the activity in front; drops it when there is none.
  private static void onUiThread(String request, final UiWork work) {
    final AppActivity activity = current;
    Log.d(TAG, request);
    if (activity == null) return;
    activity.runOnUiThread(new Runnable() {
      @Override
      public void run() {
        work.run(activity);
      }
    });
  }

  private interface UiWork {
    void run(AppActivity activity);
  }

  // Opens `uri`, or `fallback` when no app takes the first (null: give up quietly).
  private void view(String uri, String fallback) {
    try {
      startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(uri)));
    } catch (ActivityNotFoundException e) {
      if (fallback != null) view(fallback, null);
      else Log.d(TAG, "nothing opens " + uri);
    }
  }

  public static void BannerHide() {
    onUiThread("BannerHide", new UiWork() {
      @Override
      public void run(AppActivity a) {
        a.banner.setVisibility(View.GONE);
      }
    });
  }

  public static void BannerShow_Footer() {
    onUiThread("BannerShow_Footer", new UiWork() {
      @Override
      public void run(AppActivity a) {
        a.banner.setVisibility(View.VISIBLE);
      }
    });
  }

  // Where an interstitial ad would be shown.
  public static void IntertialCall() {
    Log.d(TAG, "IntertialCall");
  }

  public static void Share() {
    onUiThread("Share", new UiWork() {
      @Override
      public void run(AppActivity a) {
        Intent send = new Intent(Intent.ACTION_SEND);
        send.setType("text/plain");
        send.putExtra(Intent.EXTRA_SUBJECT, "Fish Carousel");
        send.putExtra(Intent.EXTRA_TEXT, "Fish Carousel: " + STORE_PAGE + a.getPackageName());
        try {
          a.startActivity(Intent.createChooser(send, "Share"));
        } catch (ActivityNotFoundException e) {
          Log.d(TAG, "nothing can share");
        }
      }
    });
  }

  public static void RateGame() {
    onUiThread("RateGame", new UiWork() {
      @Override
      public void run(AppActivity a) {
        String id = a.getPackageName();
        a.view("market://details?id=" + id, STORE_PAGE + id);
      }
    });
  }

  public static void MoreGame() {
    onUiThread("MoreGame", new UiWork() {
      @Override
      public void run(AppActivity a) {
        a.view(MAKER_PAGE, null);
      }
    });
  }
}
