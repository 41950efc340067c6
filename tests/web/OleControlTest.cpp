// The container with a control of the test's own, which can misbehave as the web control does not.
#include "viewer/framework/OleControl.h"

#include "platform/system/Environment.h"
#include "tests/support/Widgets.h"
#include "viewer/framework/ZovCtrls/Application.h"

#include <gmock/gmock.h>

namespace qb::viewer {
namespace {

using testing::ElementsAre;

constexpr Guid FakeId = "{00000000-0000-0000-0000-000000000001}";

struct Script {
    MiscStatus Status;
    std::string FailingStep;
    std::vector<std::string> Steps;
    IDispatch* Events = nullptr;
    Size Extent;
};

/// It never gets a window.
class FakeControl : public IOleObject,
                    public IPersistStreamInit,
                    public IOleControl,
                    public IConnectionPoints,
                    public IDispatch {
public:
    explicit FakeControl(Script& script) : script_(script) {}

    MiscStatus GetMiscStatus() const override { return script_.Status; }
    IOleClientSite* GetClientSite() const override { return site_; }
    HResult SetClientSite(IOleClientSite* site) override { return Step((site_ = site) ? "site" : "no site"); }
    HResult DoVerb(OleVerb, Window*, const Rect&) override { return Step("activate"); }
    HResult Close() override { return Step("close"); }
    HResult InitNew() override { return Step("init"); }
    HResult OnAmbientPropertyChange(DispId) override { return Step("ambients"); }
    HResult ConnectPropertyNotify(IPropertyNotifySink*) override { return HResult::Ok; }
    HResult Invoke(DispId, InvokeKind, Arguments, Variant*) override { return HResult::MemberNotFound; }

    HResult ConnectEvents(Guid, IDispatch* sink) override
    {
        script_.Events = sink;
        return Step(sink ? "connect" : "disconnect");
    }
    HResult SetExtent(Size extent) override
    {
        script_.Extent = extent;
        return HResult::Ok;
    }
    HResult GetExtent(Size& extent) const override
    {
        extent = script_.Extent;
        return HResult::Ok;
    }

private:
    HResult Step(const std::string& name)
    {
        script_.Steps.push_back(name);
        return name == script_.FailingStep ? HResult::Fail : HResult::Ok;
    }

    Script& script_;
    IOleClientSite* site_ = nullptr;
};

class Container : public testing::Test {
protected:
    TOleControl& Host() { return Form.InsertControl<TOleControl>(Data); }

    static void RaiseError(TOleControl&, Arguments) { throw std::runtime_error("Handler failed"); }
    static constexpr TControlData::Event Events[] = {{7, RaiseError}, {FirstStockEvent, RaiseError}};

    QtApplication& Qt = test::NeedQtApplication();
    Script Control{.Extent = PixelsToHimetric({120, 20})};
    ClassRegistration Registration{FakeId, [this] { return std::make_unique<FakeControl>(Control); }};
    TControlData Data{.ClassId = FakeId, .Events = Events};
    TAppilcation App;
    TForm& Form = App.CreateForm<TForm>();
};

TEST_F(Container, GivesTheSiteEarlyOnlyWhenAskedOrForced)
{
    using enum TControlData::EarlySite;
    for (const auto& [asks, site, early] : {std::tuple{false, IfItAsks, false},
                                            {true, IfItAsks, true},
                                            {false, Forced, true},
                                            {true, Deferred, false}}) {
        Control.Status = {.InvisibleAtRunTime = true, .SetClientSiteFirst = asks};
        Control.Steps.clear();
        Data.Site = site;
        TOleControl& host = Host();
        EXPECT_EQ(Control.Steps.size(), early ? 1U : 0U);
        EXPECT_FALSE(host.Visible());
        EXPECT_EQ(host.BoundsRect().Extent(), (Size{32, 20}));

        host.HandleNeeded();
        Form.RemoveControl(host);
        EXPECT_THAT(Control.Steps,
                    ElementsAre("site", "init", "connect", "ambients", "disconnect", "close", "no site"));
    }
}

TEST_F(Container, FailuresAreErrorsAndLeaveNothingConnected)
{
    TOleControl& host = Host();
    Control.FailingStep = "connect";
    EXPECT_THROW(host.HandleNeeded(), EOleError);
    EXPECT_FALSE(Control.Events);

    Control.FailingStep = "";
    EXPECT_THAT([&] { host.HandleNeeded(); },
                testing::ThrowsMessage<EOleError>(testing::StrEq("OLE control activation failed")));

    Data.ClassId = "{00000000-0000-0000-0000-000000000002}";
    EXPECT_THROW(Host(), EOleError);
}

TEST_F(Container, KeepsTheExtentInStepWithBoundsThatAreNotEmpty)
{
    TOleControl& host = Host();
    EXPECT_EQ(host.BoundsRect().Extent(), (Size{120, 20}));
    host.SetBounds(5, 5, 333, 77);
    host.SetBounds(5, 5, 0, 50);
    EXPECT_EQ(HimetricToPixels(Control.Extent), (Size{333, 77}));
}

TEST_F(Container, AnswersOnlyTheAmbientPropertiesThatItKnows)
{
    TOleControl& host = Host();
    const std::pair<DispId, Variant> answers[] = {{-709, true},
                                                  {-710, false},
                                                  {-705, static_cast<std::int32_t>(UserLocaleId())},
                                                  {-703, {}},
                                                  {-701, {}}};
    for (const auto& [id, expected] : answers) {
        Variant value;
        EXPECT_EQ(host.Invoke(id, InvokeKind::PropertyGet, {}, &value),
                  expected == Variant() ? HResult::MemberNotFound : HResult::Ok);
        EXPECT_TRUE(value == expected) << id;
        EXPECT_EQ(host.Invoke(id, InvokeKind::Method, {}, &value), HResult::MemberNotFound);
        EXPECT_EQ(host.Invoke(id, InvokeKind::PropertyGet, {}, nullptr), HResult::MemberNotFound);
    }
}

TEST_F(Container, IgnoresUnknownAndStockEventsAndShowsAHandlersError)
{
    Control.Status.InvisibleAtRunTime = true;
    Host().HandleNeeded();
    test::ModalUser user;
    for (const DispId id : {8, FirstStockEvent, 7})
        EXPECT_EQ(Control.Events->Invoke(id, InvokeKind::Method, {}, nullptr), HResult::Ok);
    EXPECT_THAT(user.Messages, ElementsAre(testing::HasSubstr("Handler failed")));
}

} // namespace
} // namespace qb::viewer
