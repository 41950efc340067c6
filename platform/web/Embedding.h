// The contract between an embeddable control and the container that is its site.
#pragma once

#include "platform/web/Dispatch.h"
#include "platform/windows/Geometry.h"

namespace qb {

class Window;

/// An extent is measured in hundredths of a millimetre.
Size PixelsToHimetric(Size pixels);
Size HimetricToPixels(Size extent);

// The container's side. The control finds the other interfaces by asking its client site for them.

class IOleClientSite : public virtual IUnknown {
public:
    /// The control's window is ready to be seen.
    virtual HResult ShowObject() = 0;
    /// The container is to take its size from the control's extent.
    virtual HResult RequestNewObjectLayout() = 0;
};

class IOleInPlaceFrame : public virtual IUnknown {
public:
    virtual HResult SetStatusText(const std::string& text) = 0;
};

struct WindowContext {
    IOleInPlaceFrame* Frame = nullptr;
    Window* FrameWindow = nullptr;
    Rect Position;
    Rect Clip;
};

class IOleInPlaceSite : public virtual IUnknown {
public:
    /// The window in which the control's own is to lie.
    virtual HResult GetWindow(Window*& parent) = 0;
    virtual HResult CanInPlaceActivate() = 0;
    virtual HResult OnInPlaceActivate() = 0;
    virtual HResult GetWindowContext(WindowContext& context) = 0;
    virtual HResult OnPosRectChange(const Rect& position) = 0;
    virtual HResult OnInPlaceDeactivate() = 0;
};

class IOleControlSite : public virtual IUnknown {
public:
    enum class Direction { HimetricToContainer, ContainerToHimetric };

    virtual HResult TransformCoords(Size& himetric, Size& container, Direction direction) = 0;
};

class IPropertyNotifySink : public virtual IUnknown {
public:
    virtual HResult OnRequestEdit(DispId property) = 0;
    virtual HResult OnChanged(DispId property) = 0;
};

// The control's side. It also offers its properties as an IDispatch.

struct MiscStatus {
    bool InvisibleAtRunTime = false;
    bool SetClientSiteFirst = false;
};

enum class OleVerb { InPlaceActivate = -5 };

class IOleObject : public virtual IUnknown {
public:
    virtual MiscStatus GetMiscStatus() const = 0;
    /// The site must outlive the control, or be replaced by null.
    virtual HResult SetClientSite(IOleClientSite* site) = 0;
    virtual IOleClientSite* GetClientSite() const = 0;
    virtual HResult DoVerb(OleVerb verb, Window* parent, const Rect& position) = 0;
    /// Leaves the in-place state, saving nothing; the control's window goes.
    virtual HResult Close() = 0;
    virtual HResult SetExtent(Size extent) = 0;
    virtual HResult GetExtent(Size& extent) const = 0;
};

class IPersistStreamInit : public virtual IUnknown {
public:
    virtual HResult InitNew() = 0;
};

class IOleControl : public virtual IUnknown {
public:
    virtual HResult OnAmbientPropertyChange(DispId property) = 0;
};

class IOleInPlaceObject : public virtual IUnknown {
public:
    /// The control owns it. Null while it is not active.
    virtual Window* GetWindow() const = 0;
    virtual HResult SetObjectRects(const Rect& position, const Rect& clip) = 0;
};

/// A null sink disconnects.
class IConnectionPoints : public virtual IUnknown {
public:
    virtual HResult ConnectEvents(Guid eventInterface, IDispatch* sink) = 0;
    virtual HResult ConnectPropertyNotify(IPropertyNotifySink* sink) = 0;
};

/// A new object of a registered class or of the layer's own. Throws EOleError when there is no such class.
std::unique_ptr<IUnknown> CreateInstance(Guid classId);

} // namespace qb
