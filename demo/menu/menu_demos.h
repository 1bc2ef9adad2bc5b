// The demonstrations of the Menu title: the bar menus Menu and MouseMenu,
// and what MenuSystem offers.
#pragma once

void MenuDemo();
void MenuSystemDemo();
