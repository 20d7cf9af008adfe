package android.app;

import android.content.Context;
import android.content.Intent;
import android.content.res.Resources;
import android.os.Bundle;
import android.view.View;

public class Activity extends Context {
  protected void onCreate(Bundle savedInstanceState) {}
  protected void onResume() {}
  protected void onPause() {}
  protected void onDestroy() {}
  public void setContentView(View view) {}
  public final void runOnUiThread(Runnable action) {}
  @Override public String getPackageName() { return ""; }
  @Override public Resources getResources() { return null; }
  @Override public void startActivity(Intent intent) {}
}
