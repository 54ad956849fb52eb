// Joins the bridge to the desktop's Java side.
#pragma once

/// Makes the desktop the Java side of this run, with the kits that the settings ask for.
void useDesktopJavaSide();
