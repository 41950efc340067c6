// The viewer's window framework as a whole.
#pragma once

#include "viewer/framework/Application.h"
#include "viewer/framework/Bars.h"
#include "viewer/framework/Controls.h"
#include "viewer/framework/Dialogs.h"
#include "viewer/framework/Form.h"
#include "viewer/framework/GifImg.h"
#include "viewer/framework/Menu.h"
#include "viewer/framework/Panels.h"
#include "viewer/framework/Splitter.h"
#include "viewer/framework/Timer.h"
#include "viewer/framework/ToolBar.h"
#include "viewer/framework/TreeView.h"
