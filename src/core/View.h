#pragma once
// The one way code reaches something above its own layer: a window, or a subsystem higher
// in the folder order. The lower layer declares a small interface V deriving from View<V>
// whose methods have harmless bodies (nothing shown, nothing asked, nothing counted). The
// app wiring installs the real implementation; until then, and after a reset, calls go to
// the do-nothing default.
//
//   class MainWindowView : public View<MainWindowView> {
//   public:
//       virtual void setStatus(const QString &) {}
//   };
//   MainWindowView::current().setStatus(text);   // the model's call
//   MainWindowView::install(&window);             // app wiring (nullptr: back to default)

template <class V>
class View {
public:
    virtual ~View() = default;

    // The installed implementation, or the do-nothing default.
    static V &current() { return installed_ ? *installed_ : fallback(); }
    static bool isInstalled() { return installed_ != nullptr; }
    // Installs v (not owned); nullptr puts the default back.
    static void install(V *v) { installed_ = v; }
    // Puts the default back if v is the installed one (for destructors).
    static void uninstall(V *v)
    {
        if (installed_ == v)
            installed_ = nullptr;
    }

private:
    static V &fallback()
    {
        static V none;
        return none;
    }
    static inline V *installed_ = nullptr;
};
