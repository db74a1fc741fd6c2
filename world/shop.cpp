/*
 * Gives the twelve month records of a shop by their MonthRecord index, each as its 60-month array.
 * The non-const overload forwards to the const one so the switch exists once. Its cast only
 * removes the const that the forwarding itself added.
 */
#include "world/shop.h"

int* month_record(Shop& s, int k) {
    return const_cast<int*>(month_record(static_cast<const Shop&>(s), k));
}

const int* month_record(const Shop& s, int k) {
    switch (k) {
        case kMonthUnitsSold:
            return s.month_units_sold;
        case kMonthSales:
            return s.month_sales;
        case kMonthCustomers:
            return s.month_customers;
        case kMonthProduced:
            return s.month_produced;
        case kMonthProductionCost:
            return s.month_production_cost;
        case kMonthSalaries:
            return s.month_salaries;
        case kMonthManagementCost:
            return s.month_management_cost;
        case kMonthTaxInterest:
            return s.month_tax_interest;
        case kMonthProfit:
            return s.month_profit;
        case kMonthPickaxesDelivered:
            return s.month_pickaxes_delivered;
        case kMonthTotalFunds:
            return s.month_total_funds;
        case kMonthStockPrice:
            return s.month_stock_price;
        // Any k outside the twelve records, kMonthRecordCount included, gives null, so callers
        // check before indexing.
        default:
            return nullptr;
    }
}
