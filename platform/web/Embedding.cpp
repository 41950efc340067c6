#include "platform/web/Embedding.h"

#include "platform/web/WebBrowserControl.h"
#include "platform/windows/Screen.h"

#include <cmath>

namespace qb {
namespace {

constexpr int HimetricPerInch = 2540;

Size Scaled(Size size, int numerator, int denominator)
{
    const auto scale = [&](double length) {
        return static_cast<int>(std::lround(length * numerator / denominator));
    };
    return {scale(size.Width), scale(size.Height)};
}

int PixelsPerInch()
{
    static const int pixels = ScreenPixelsPerInch();
    return pixels;
}

} // namespace

Size PixelsToHimetric(Size pixels)
{
    return Scaled(pixels, HimetricPerInch, PixelsPerInch());
}

Size HimetricToPixels(Size extent)
{
    return Scaled(extent, PixelsPerInch(), HimetricPerInch);
}

std::unique_ptr<IUnknown> CreateInstance(Guid classId)
{
    if (const ClassFactory factory = GetClassObject(classId))
        return factory();
    if (classId == WebBrowserClassId)
        return CreateWebBrowserControl();
    throw EOleError(HResult::ClassNotRegistered);
}

} // namespace qb
