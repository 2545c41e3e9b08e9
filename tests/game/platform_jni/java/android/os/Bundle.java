package android.os;

import java.util.ArrayList;
import java.util.List;

// Stand-in for the platform bundle: keeps entries in the order they were put, with their kind.
public class Bundle {
    private final List<String> entries = new ArrayList<>();

    public Bundle() {}

    public void putString(String key, String value) { entries.add(key + "=" + value); }
    public void putBundle(String key, Bundle value) { entries.add(key + "=" + describe(value)); }
    public void putStringArray(String key, String[] value) { entries.add(key + "=" + describe(value)); }

    // Strings as themselves, String[] as S[...], other arrays as O[...], bundles as {...}.
    public static String describe(Object value) {
        if (value == null) {
            return "null";
        }
        if (value instanceof Bundle) {
            return "{" + String.join(", ", ((Bundle) value).entries) + "}";
        }
        if (value instanceof Object[]) {
            List<String> parts = new ArrayList<>();
            for (Object element : (Object[]) value) {
                parts.add(describe(element));
            }
            return (value instanceof String[] ? "S[" : "O[") + String.join(", ", parts) + "]";
        }
        return value.toString();
    }
}
