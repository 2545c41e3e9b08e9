package com.dunmoor.baccarat;

import java.util.ArrayList;
import java.util.List;

// Stand-in for the platform activity: records every call the game makes. It has no enableScreenSleep,
// so that call must find nothing and do nothing; disableScreenSleep throws.
public class DMActivity {
    private static final List<String> calls = new ArrayList<>();
    private static final DMActivity instance = new DMActivity();
    public static boolean available = true;

    public static Object getActivity() {
        return available ? instance : null;
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized String takeCalls() {
        String joined = String.join("|", calls);
        calls.clear();
        return joined;
    }

    public void goToURL(String url, String appUrl) { record("goToURL(" + url + "," + appUrl + ")"); }
    public void trackScreen(String name) { record("trackScreen(" + name + ")"); }
    public void trackEvent(String name) { record("trackEvent(" + name + ")"); }
    public void removeTicketNotification() { record("removeTicketNotification()"); }
    public void scheduleTicketNotification() { record("scheduleTicketNotification()"); }
    public void enablePush() { record("enablePush()"); }
    public void disablePush() { record("disablePush()"); }
    public void reportBug() { record("reportBug()"); }

    public void disableScreenSleep() {
        record("disableScreenSleep()");
        throw new IllegalStateException("window gone");
    }

    public native void queueRedeemCode(String code);
    public native void updateShop();

    // The platform calls in from its own thread, as Android's UI thread would.
    public static void queueRedeemCodeFromAnotherThread(String code) throws InterruptedException {
        Thread thread = new Thread(() -> instance.queueRedeemCode(code));
        thread.start();
        thread.join();
    }

    public static void updateShopFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> instance.updateShop());
        thread.start();
        thread.join();
    }
}
