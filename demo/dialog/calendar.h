#pragma once

// Dialog / Calendar: an English and a Spanish calendar kept on one date.
void CalendarDemo();
