/*
 * Derives the scales and edges of the layouts from one surface size.
 */
#include "Core/View/WindowUtil.h"

#include <algorithm>

#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Host/Director.h"

util::WindowUtil::WindowUtil() : WindowUtil(engine::director().surfaceSize()) {}

// Members are initialised in the order of their declaration, and later ones use earlier ones, so
// that order matters. At 1600 by 720 the band runs from about 97.6 to 1502.4.
util::WindowUtil::WindowUtil(engine::Size size)
    : sizeDevice(size),
      width(size.width),
      height(size.height),
      center(size.center()),
      scaleX(width / sizeDesign.width),
      scaleY(height / sizeDesign.height),
      scaleFit(std::min(scaleX, scaleY)),
      scaleFitPrevious(scaleFit * sizeDesign.width / 1334),
      ratioY(scaleY / scaleX),
      zeroXAdp(std::max(0.0f, (width - height * normalRatioAdp) / 2)),
      deviceWAdp(width - zeroXAdp),
      scaleXAdp((deviceWAdp - zeroXAdp) / sizeDesign.width) {}

const util::WindowUtil& device() { return engine::shared<util::WindowUtil>(); }
