// The main menu loop: runs until the user quits.
#pragma once

void MainLoop();
